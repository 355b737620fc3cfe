// The figures of a weapon, an armour, a shield or a medical lining, as a laptop reports them.
#pragma once

#include <string_view>

#include "common/records/user.h"

// Each shows "n/a" for an empty item. The slot is named beside the item unless it is 0.
void ShowRangedWeaponPage(const TUserRecord& user, const TItem& weapon, int slot = 0);
void ShowCloseWeaponPage(const TUserRecord& user, const TItem& weapon, int slot = 0);
void ShowArmourPage(const TItem& armour, int slot = 0);
void ShowShieldPage(const TItem& shield, int slot = 0);
void ShowLiningPage(const TItem& lining, int slot = 0);

/// INVALL or INV n for what he carries, ITEMALL or ITEM n for what lies on his square, or UNIAMMO.
void ItemCommand(const TUserRecord& user, std::string_view command);
