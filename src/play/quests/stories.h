// Things to read or to live through that reward the player the first time.
#pragma once

#include "common/text_ids.h"

/// A training that raises dexterity.
void GrantOneTimeBonus();
void TellQuestTenStory();
/// Shows one of the data set's documents, and sets the quest flag for having read it.
void ReadForQuest(TextRange document, int quest);
