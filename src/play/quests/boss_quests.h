// The nine parts of the Puritron: each is won from a boss, and its first winner becomes its provider.
// Where a quest has a result, it is true when the player became the provider.
#pragma once

void BossQuest1();
/// Reached through a boss door, which sends the new provider home.
bool BossQuest2();
void BossQuest3();
void BossQuest4AndReturn();
bool BossQuest5();
void BossQuest6();
void BossQuest7();
bool BossQuest8();
void BossQuest9();

/// A talk with the keeper of the eighth part's secret.
void RunQuestMenuAction();
