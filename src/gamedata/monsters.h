// The monsters of the data set, and the fighters made from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/monster.h"

/// The monsters that stand for players in a fight, unless a character has a template of his own.
constexpr int AttackerTemplate = 1, DefenderTemplate = 2;
/// Those before it are templates, and never drawn.
constexpr int FirstDrawnMonster = 4;

/// Values of a zone's OrigMap that mark a monster's role; OrigX is then its subclass.
namespace monster_class {
constexpr int TrapGuard = 252, QuestBoss = 253, RobotGuard = 254, FortressFighter = 255;
}

int MonsterCount();
bool IsMonster(std::int64_t number);
/// Both are empty for a number that is no monster.
const TEncounterZone& MonsterZone(std::int64_t number);
TMonsterData ReadMonsterData(std::int64_t number);

/// The first character record that a monster may stand for; those below it are left to the callers.
constexpr int FirstLinkedUser = 100;
/// The real name of the character record that stands for the monster. No caller may have a name of this form.
std::string LinkedMonsterName(int number);
bool IsLinkedMonsterName(std::string_view name);

/// Fills the monster part and, with build, makes the user part from it, drawing its possessions.
void LoadMonster(int number, bool build, TFighterRecord& fighter);
/// The player's template into PlayerFighter, and a whole monster into OpponentFighter.
void LoadFighters(int playerTemplate, int opponent);

/// A monster of the class and, unless that is 0, the subclass.
std::optional<int> RandomMonster(int monsterClass, int subclass);
/// The same, keeping each draw; when none matches, the last one is left there.
std::optional<int> RandomMonster(int monsterClass, int subclass, int& drawn);
