// The worn laptop, and the two of its features that act while the player walks.
#pragma once

#include "common/records/place.h"
#include "common/records/user.h"

/// The bits of a laptop's Var3.
namespace laptop_feature {
constexpr int AutoNotes = 1, DirectionDevice = 2, AutoEating = 8, CombatOdds = 9;
constexpr int JamsWarp = 6;  // may cost a trap's victim his emergency warp
}  // namespace laptop_feature

bool HasLaptopFeature(const TUserRecord& user, int feature);

constexpr int MaxNoteLength = 85;
/// Notes an entrance or a fortress on the square in the player's notebook, unless it is there already.
void AutoNote(Place place);

/// The hunger that one portion of food stills.
constexpr int HungerPerPortion = 45;
/// Automatic eating.
void UseUpCharges();
