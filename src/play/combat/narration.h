// The words of a fight: lines drawn from the data set's combat texts, with the fighters' names and weapons
// put in for their %-codes, and wrapped to the screen.
#pragma once

#include <string>
#include <string_view>

#include "common/records/monster.h"
#include "common/text_ids.h"

/// What a line tells of, by the code that the data set's groups give it.
namespace narration {
constexpr std::string_view GrenadeHit = "GH", Stunned = "ST";
constexpr std::string_view OneShot = "RR", ThreeShots = "R3";
constexpr std::string_view RangedHit = "RH", RangedMiss = "RM", RangedOnArmour = "RA";
constexpr std::string_view CloseHit = "WH", CloseMiss = "WM", CloseOnArmour = "WA", CloseOnShield = "WS";
}  // namespace narration

/// The items that the codes %X, %Y and %Z name.
struct NarratedItems {
    int StolenSlot = 0, ScavengedSlot = 0;  // of the thief's inventory; 0: he took nothing
    std::string KnockedAway;
};
inline NarratedItems ItemsInFight;

/// Tells one line of a group that has the code for these kinds of fighter.
void ShowCombatText(std::string_view code, const TFighterRecord& attacker, const TFighterRecord& defender);

/// Prints the texts as one paragraph.
void ExpandCombatText(TextRange texts, const TFighterRecord& attacker, const TFighterRecord& defender);
void ExpandCombatText(TextId text, const TFighterRecord& attacker, const TFighterRecord& defender);

bool IsPerson(const TFighterRecord& fighter);
/// A creature is named with an article, a person or a named being without.
bool IsCreature(const TFighterRecord& fighter);
