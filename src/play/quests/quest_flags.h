// The 32 numbered achievements that a player collects. Other numbers are never set.
#pragma once

bool IsQuestFlagSet(int quest);
/// Announces and rewards the flag, the first time only.
void SetQuestFlag(int quest);
