// What an item is called and worth, and what its upgrades do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "common/records/item.h"
#include "common/records/user.h"
#include "common/weapon_stats.h"

/// Safe for any number: what has no definition gets that of device 0.
const TDeviceDef& Definition(std::int64_t device);
const TDeviceDef& Definition(const TItem& item);
TItem NewItem(std::int64_t device);
enum class Match { First, Last };
/// The device with that name, or with that name and suffix ("MEDKIT/10"); 0 when there is none.
int FindObjectByName(std::string_view name, Match match = Match::First);

/// "/" and its uses, rounds or charge, where it has such.
std::string ItemSuffix(const TItem& item);
std::string ItemName(const TItem& item);
/// The name gives way so that the suffix fits into the width.
std::string FittedItemName(const TItem& item, int width);

/// A small number kept in neighbouring bits of Var3.
struct BitGroup {
    int First, Width = 3;
};
int BitGroupValue(const TItem& item, BitGroup group);
void SetBitGroup(TItem& item, BitGroup group, int value);

namespace weapon_level {
constexpr BitGroup Accurize{0}, Intensify{3}, AccurizePenalty{11}, IntensifyPenalty{14}, Burner{17};
constexpr int Highest = 7;
}  // namespace weapon_level

/// Ten for each level less each penalty level, so they may be negative.
int AccurizePercent(const TItem& item);
int IntensifyPercent(const TItem& item);
Real AccurizeFactor(const TItem& item);
Real IntensifyFactor(const TItem& item);
/// Of the burner, 1 to 8.
int UpgradeLevel(const TItem& item);

/// The values of a danger modifier's Var1.
constexpr int LowersDanger = 1, RaisesDanger = 2;
/// By how much it does so.
int DangerModifierPercent(const TItem& modifier);

enum class Attribute { Strength, Dexterity, Agility };
constexpr Attribute AllAttributes[] = {Attribute::Strength, Attribute::Dexterity, Attribute::Agility};

/// An armour keeps its upgrades in Var1: this bit, then a level from 0 to 3 for each attribute.
constexpr int ArmourUpgradable = 0x01;
constexpr int ArmourLevelMask(Attribute attribute, int level = 3) {
    return level << (1 + 2 * static_cast<int>(attribute));
}
/// The percentage that the armour adds: 0, 10, 20 or 30.
int ArmourValue(const TItem& item, Attribute attribute);
/// What the weapons center asks for level 1, 2 or 3.
std::int64_t ArmourUpgradePrice(const TItem& item, int level);

int BaseAttribute(const TUserRecord& user, Attribute attribute);
/// With what the worn armour adds.
int EffectiveAttribute(const TUserRecord& user, Attribute attribute);
/// What strength does to a blow; 1 at strength 21.
Real AttributeFactor(const TUserRecord& user);

struct Damage {
    int Min = 0, Max = 0;
};
/// What a blow of that much damage becomes with the weapon's intensifier and, for a close weapon, the
/// wielder's strength.
Real ScaledDamage(const TUserRecord& user, const TItem& weapon, int damage);
/// The same for the lowest and highest damage, rounded.
Damage DamageRange(const TUserRecord& user, const TItem& weapon);
/// A draw between the lowest and the highest damage packed into Var1.
int RandomItemValue(const TItem& item);

/// The amount, and that percentage of the definition's cost.
std::int64_t PriceWithPercent(const TItem& item, int percent, std::int64_t amount = 0);
/// The definition's cost and the upgrades bought since, less what has been used up.
std::int64_t ItemValue(const TItem& item);

/// Usable items sort first, empty slots last.
std::int32_t InventorySortKey(const TItem& item);
