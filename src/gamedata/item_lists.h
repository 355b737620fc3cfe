// The player's possessions as the screen-state records list them, with their names packed.
#pragma once

#include <string>
#include <string_view>

#include "common/records/screen.h"

/// The items that a terminal has pictures of its own for, in ascending byte order.
extern const Slots<std::string_view, 125> ItemPictureNames;
/// The name's number in ItemPictureNames, or -1.
int FindPictureName(std::string_view name);

Slots<TPackedName, PossessionSlots> PackItemNames(const Slots<std::string_view, PossessionSlots>& names);
/// Empty for an empty slot.
std::string UnpackItemName(const TItemLists& items, int slot);

struct ItemSummary {
    TItemLists Items;
    int Flags = 0;  // of scan_flag
    int DangerModifierState = danger_modifier::None;
};

ItemSummary BuildItemLists(const TUserRecord& user);
