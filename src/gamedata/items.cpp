/*
 * Works out what an item is called, what it is worth and what its upgrades do, by setting the
 * item's own figures against the definition that its Device selects. Prices also draw on the
 * percentages in SetupRecord, so that record and DefinitionTable must be loaded first. Application
 * decides how Var1 is read: as packed damage, attribute levels or money. Device 0 serves both as
 * the fallback definition and as the answer for a name that is not found.
 */
#include "gamedata/items.h"

#include "common/random.h"
#include "common/strings.h"
#include "gamedata/data_set.h"

namespace {

constexpr int MaxSuffixLength = 10, MaxFittedLength = 25;

Real PercentOfCost(const TItem& item, int percent) { return Real(Definition(item).Cost) * percent / 100; }

// Level 5 with penalty 2 gives 30, and level 1 with penalty 3 gives -20; groups of three bits keep
// the result between -70 and 70.
int NetPercent(const TItem& item, BitGroup level, BitGroup penalty) {
    return item.empty() ? 0 : (BitGroupValue(item, level) - BitGroupValue(item, penalty)) * 10;
}

/// Upgrades that came with the definition are part of its cost.
bool ArmourBitsGained(const TItem& item, int mask) {
    // Such a device would be compared with the bits of definition 0, which say nothing about it.
    if (item.empty() || item.Device > MaxDevice) return false;
    return (item.Var1 & mask) == mask && (Definition(item).Var1 & mask) == 0;
}

Real ArmourUpgradeValue(const TItem& item) {
    Real value = 0;
    for (const Attribute attribute : AllAttributes) {
        // Tried from 3 down, because level 3 contains the bits of 1 and 2. Bits that the
        // definition has do not count: level 3 on an armour defined with level 1 fails at 3,
        // passes at 2 and is priced as level 2.
        int level = 3;
        while (level > 0 && !ArmourBitsGained(item, ArmourLevelMask(attribute, level))) --level;
        if (level > 0) value += ArmourUpgradePrice(item, level);
    }
    return value;
}

Real WeaponUpgradeValue(TItem weapon) {
    constexpr std::pair<int, Word TMiscSetup::*> PricedBits[] = {
        {weapon_bit::Burst, &TMiscSetup::UpgradeBit7Mult},
        {weapon_bit::Stunner, &TMiscSetup::StunnerMult},
        {weapon_bit::UniAmmo, &TMiscSetup::UniAmmoMult},
        {weapon_bit::Launcher, &TMiscSetup::LauncherMult},
        {weapon_bit::Shockwave, &TMiscSetup::ShockwaveMult},
        {weapon_bit::Deathpulse, &TMiscSetup::DeathpulseMult},
    };
    // The parameter is a copy, so the definition's bits can be taken out without touching the
    // caller's item. With accurizer level 1 built in and level 3 reached, bit 0 goes, bit 1 stays,
    // and level 2 is charged.
    weapon.Var3.SetMask(weapon.Var3.Mask() & ~Definition(weapon).Var3.Mask());
    int percent = 0;
    // A penalty can make the level zero or negative, which must not index the price table.
    if (const int level = AccurizePercent(weapon) / 10; level > 0) percent += SetupRecord.AccurizeMult[level];
    if (const int level = IntensifyPercent(weapon) / 10; level > 0)
        percent += SetupRecord.IntensifyMult[level];
    for (const auto& [bit, price] : PricedBits) {
        if (weapon.Var3.Has(bit)) percent += SetupRecord.*price;
    }
    return PercentOfCost(weapon, percent);
}

int FindDefinition(Match match, const auto& matches) {
    for (int tried = 0; tried < MaxDevice; ++tried) {
        // Both directions cover 1 to MaxDevice and leave out 0, which is therefore free to mean no
        // match.
        const int device = match == Match::First ? 1 + tried : MaxDevice - tried;
        if (matches(DefinitionTable[device])) return device;
    }
    return 0;
}

}  // namespace

const TDeviceDef& Definition(std::int64_t device) {
    return DefinitionTable[DefinitionTable.Has(device) ? device : 0];
}

const TDeviceDef& Definition(const TItem& item) { return Definition(item.Device); }

TItem NewItem(std::int64_t device) { return Definition(device).NewItem(); }

int FindObjectByName(std::string_view name, Match match) {
    const std::string wanted = Trim(name);
    // A blank name would otherwise match a definition without a name.
    if (wanted.empty()) return 0;
    const auto hasFullName = [&](auto& device) {
        return EqualsIgnoringCase(ItemName(device.NewItem()), wanted);
    };
    // The suffix compared is that of a new item, so "MEDKIT/3" does not match here if a fresh one
    // has 10 uses. The search below still finds a device whose own name contains a slash.
    if (const int device = Contains(wanted, "/") ? FindDefinition(match, hasFullName) : 0) return device;
    return FindDefinition(match, [&](auto& device) { return EqualsIgnoringCase(device.Name, wanted); });
}

std::string ItemSuffix(const TItem& item) {
    if (item.empty()) return {};
    switch (item.Application) {
        case application::Armour:
        case application::Grenade:
        case application::Smoke:
        case application::Shield: return "/" + IntToStr(item.Uses);
        case application::Ammunition:
        case application::EnergyPack: return Cut("/" + IntToStr(item.Var2), MaxSuffixLength);
        case application::Trap: return item.Var2 != 0 ? "/ARM" : "";
        default: return item.Uses != 0 && Definition(item).Usable ? "/" + IntToStr(item.Uses) : "";
    }
}

std::string ItemName(const TItem& item) {
    return item.empty() ? "" : Definition(item).Name.str() + ItemSuffix(item);
}

std::string FittedItemName(const TItem& item, int width) {
    if (item.empty()) return {};
    const std::string suffix = ItemSuffix(item);
    // In a width of 12, "/10" leaves 9 characters for the name. A suffix wider than the width
    // leaves none, and is itself cut only at MaxFittedLength.
    const int room = std::max<int>(width - std::ssize(suffix), 0);
    return Cut(Cut(Definition(item).Name, room) + suffix, MaxFittedLength);
}

int BitGroupValue(const TItem& item, BitGroup group) {
    return item.Var3.Mask() >> group.First & ((1u << group.Width) - 1);
}

void SetBitGroup(TItem& item, BitGroup group, int value) {
    // Bits beyond the group's width are dropped, so 9 in three bits is stored as 1.
    for (int bit = 0; bit < group.Width; ++bit) item.Var3.Set(group.First + bit, value >> bit & 1);
}

int AccurizePercent(const TItem& item) {
    return NetPercent(item, weapon_level::Accurize, weapon_level::AccurizePenalty);
}

int IntensifyPercent(const TItem& item) {
    return NetPercent(item, weapon_level::Intensify, weapon_level::IntensifyPenalty);
}

Real AccurizeFactor(const TItem& item) { return Real(100 + AccurizePercent(item)) / 100; }

Real IntensifyFactor(const TItem& item) { return Real(100 + IntensifyPercent(item)) / 100; }

int UpgradeLevel(const TItem& item) { return BitGroupValue(item, weapon_level::Burner) + 1; }

int DangerModifierPercent(const TItem& modifier) {
    constexpr int DefaultPercent = 50;
    return modifier.Var2 == 0 ? DefaultPercent : modifier.Var2.get();
}

int ArmourValue(const TItem& item, Attribute attribute) {
    if (!item.Is(application::Armour) && !item.Is(application::UnwearableArmour)) return 0;
    // Dividing by the mask of level 1 shifts the level down: dexterity level 2 is 16 in Var1, 16 /
    // 8 is 2, and the result is 20.
    return (item.Var1 & ArmourLevelMask(attribute)) / ArmourLevelMask(attribute, 1) * 10;
}

std::int64_t ArmourUpgradePrice(const TItem& item, int level) {
    if (level == 1) return PriceWithPercent(item, SetupRecord.UpgradeMult10, SetupRecord.UpgradeBase10);
    if (level == 2) return PriceWithPercent(item, SetupRecord.UpgradeMult20, SetupRecord.UpgradeBase20);
    return PriceWithPercent(item, SetupRecord.UpgradeMult30, SetupRecord.UpgradeBase30);
}

int BaseAttribute(const TUserRecord& user, Attribute attribute) {
    if (attribute == Attribute::Strength) return user.Strength;
    return attribute == Attribute::Dexterity ? user.Dexterity : user.Agility;
}

int EffectiveAttribute(const TUserRecord& user, Attribute attribute) {
    const int bonus = ArmourValue(user.Equipment[equipment::Armour], attribute);
    return PercentOf(BaseAttribute(user, attribute), 100 + bonus);
}

Real AttributeFactor(const TUserRecord& user) {
    // Strength 0 still gives two thirds, and strength 84 doubles the blow.
    return (Real(EffectiveAttribute(user, Attribute::Strength)) / 3 + 14) / 21;
}

Real ScaledDamage(const TUserRecord& user, const TItem& weapon, int damage) {
    const Real strength = weapon.Application == application::CloseWeapon ? AttributeFactor(user) : 1;
    return damage * strength * (100 + IntensifyPercent(weapon)) / 100;
}

Damage DamageRange(const TUserRecord& user, const TItem& weapon) {
    const auto scaled = [&](int damage) { return int(Round(ScaledDamage(user, weapon, damage))); };
    const ItemStats stats = UnpackItemStats(weapon.Var1);
    return {scaled(stats.Min), scaled(stats.Max)};
}

int RandomItemValue(const TItem& item) {
    const ItemStats stats = UnpackItemStats(item.Var1);
    return stats.Min + Random(stats.Max - stats.Min + 1);
}

std::int64_t PriceWithPercent(const TItem& item, int percent, std::int64_t amount) {
    return Round(amount + PercentOfCost(item, percent));
}

std::int64_t ItemValue(const TItem& item) {
    if (item.empty()) return 0;
    const TDeviceDef& definition = Definition(item);
    const Real cost = definition.Cost;
    switch (item.Application) {
        case application::MoneyBag: return Round(cost + std::max<int>(item.Var1, 0));
        case application::CloseWeapon:
        case application::RangedWeapon: return Round(cost + WeaponUpgradeValue(item));
        // A clip that costs 100 and has 5 of its 20 rounds left is worth 25.
        case application::Ammunition: return Round(SafeDivide(cost * item.Var2, definition.Var2));
        case application::Medical:
        case application::Armour:
        case application::Food:
        case application::Grenade:
        case application::WarpDevice:
        case application::Consumable:
        case application::Shield:
            // Upgrades lose value along with the uses: cost 300 and upgrades of 100 at 6 of 10
            // uses make 240.
            return Round(SafeDivide((cost + ArmourUpgradeValue(item)) * item.Uses, definition.MaxUse));
        default: return definition.Cost;
    }
}

std::int32_t InventorySortKey(const TItem& item) {
    constexpr std::uint32_t UnusableBit = 1u << 30;
    if (item.empty()) return MaxLong;
    // The kind counts as a signed byte: 200 becomes -56 and takes 1232 off the key.
    const auto kind = static_cast<std::int8_t>(item.Application.get());
    // Scripts see this figure, with its wrap at 32 bits.
    const std::uint32_t key = std::int64_t{item.Device * 10 + kind * 22 + item.Uses} + item.Var1 + item.Var2;
    // Device 12 of kind 3 with 5 uses, and 0 in Var1 and Var2, has the key 191, or 1073742015 when
    // it is not usable.
    return Definition(item).Usable ? key : key | UnusableBit;
}
