// The 32 numbered achievements that a player collects. Other numbers are never set.
#pragma once

bool IsQuestFlagSet(int quest);
/// Announces and rewards the flag, the first time only.
void SetQuestFlag(int quest);

/// The flags that the game sets by itself; the others are the data set's to give.
namespace quest {
constexpr int MissionItem = 1, QuestDoor = 5, SecondBoss = 6, FirstBoss = 7, Delivery = 14;
constexpr int Training = 4, Story = 10, History = 11, SpecialWeapons = 15;
}  // namespace quest
