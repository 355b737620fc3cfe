/*
 * Condenses what a character carries and wears into lists of pictures, counts and packed names.
 * BuildItemLists walks the slots once, inventory first and then equipment, and leaves the names to
 * PackItemNames, which needs all of them together to refer a repeated name to its first slot.
 * UnpackItemName reverses that packing with the same name table, so the two have to change
 * together.
 */
#include "gamedata/item_lists.h"

#include <algorithm>

#include "gamedata/items.h"

constexpr Slots<std::string_view, 125> ItemPictureNames{{
    "9mm ammo",
    "A-Mk.II",
    "AK-47 9mm",
    "Adv Medline",
    "Apron",
    "B.A.D. Device",
    "Cabal Sceptre",
    "Chaos Medallion",
    "Cheerldr Suit",
    "Clip Pistol",
    "Cloth",
    "Combat Phaser",
    "Communicator",
    "Comp Blaster",
    "Crossbow",
    "Crossbow bolts",
    "Cryo-Unit",
    "Cyclops Eye",
    "Dagger",
    "Death Badge",
    "DreamArmor",
    "DreamBlaster",
    "DreamSabre",
    "ElectroBlade",
    "ElectroLance",
    "ElectroSword",
    "Elemental Force",
    "Energy Armor",
    "EnviroBlur",
    "Excelsior Teleport",
    "Fire Sabre",
    "FortShell",
    "FortSlayer Deluxe",
    "FortSlayer MK1",
    "Frost Cannon",
    "Frost Sceptre",
    "Frost Vest",
    "GSRZ Rations",
    "Ghetto Blaster",
    "GravBlast",
    "GravPack",
    "GravSword",
    "Grenade Pack",
    "Iron Plating",
    "Kelp Rations",
    "Kelp Stinger",
    "Kevlar",
    "Knife",
    "Kralox Cell",
    "LR Scan",
    "Laptop",
    "Laser-Resist",
    "Leather",
    "Loki Summoner",
    "M-16 9mm",
    "Mapper",
    "MedGen",
    "MedKit",
    "MiniRaft",
    "Neutron Pack",
    "Neutron Rifle",
    "Neutron Sabre",
    "Nuke Shell",
    "Nuke-O-Matic",
    "Phase Armor",
    "Phaser Ripper",
    "Phaser Sniper",
    "Phaser-1",
    "Phaser-2",
    "Phaser-3",
    "PlasmaBlast",
    "PlasmaPack",
    "PlasmaVest",
    "Power Belt",
    "Power Pack",
    "Pulse Bazooka",
    "Pulse Rifle",
    "Pylon Key",
    "Quantum Field",
    "Radiation Blast",
    "Radio",
    "Rations",
    "RazorLance",
    "Recharger",
    "Replicator",
    "Rolling Pin",
    "Rope",
    "SLM-9000 PulseRay",
    "Sacre Map",
    "Scanner",
    "Slicer-Dicer",
    "SlingShot",
    "Sonic Whistle",
    "Std Medline",
    "Std. Comset",
    "Stealth Field",
    "Steel Plating",
    "Stilzi Medline",
    "Storm Force",
    "Sword",
    "TachyonBlaster",
    "Technical Tools",
    "Teleporter",
    "TerrorBlast",
    "Test-O-Matic",
    "Thick Weeds",
    "Torpx Cannon",
    "Transporter",
    "Trivex Pack",
    "Troy's Steaks",
    "UltraCharger",
    "UltraCloak",
    "UltraWarper",
    "Uni-Translator",
    "Uzi SMG",
    "Vitron Cell",
    "Vortex Cell",
    "Warper",
    "Widow Armor",
    "WidowBlaster",
    "WidowLance",
    "WidowPack",
    "Worthless Junk",
    "Xenon's Surprise",
    "Zilpox Medline",
}};
// FindPictureName searches by halves, which needs byte order: digits, capitals, then small
// letters, and a blank before a full stop.
static_assert(std::ranges::is_sorted(ItemPictureNames));

namespace {

/// Their uses are shown even when none is left.
constexpr int CountedApplications[] = {application::Armour, application::Grenade, application::Smoke,
                                       application::Shield};
/// It means nothing to the game, only to the displays.
constexpr int FlaggedApplication = 36;

int CarriedCount(const TItem& item) {
    const TDeviceDef& device = Definition(item);
    // For these the count is the lower 16 bits of Var2, so 65541 gives 5.
    if (device.Application == application::Ammunition || device.Application == application::EnergyPack) {
        return item.Var2 & 0xFFFF;
    }
    const bool always = std::ranges::count(CountedApplications, device.Application.get()) > 0;
    // None stands for no count at all, while an item of the counted applications with no uses left
    // gives 0.
    return always || (item.Uses > 0 && device.Usable) ? item.Uses.get() : TItemLists::None;
}

int DangerModifierState(const TUserRecord& user) {
    bool carried = false;
    int sum = 0;
    for (const TItem& item : user.Inventory) {
        if (item.empty() || Definition(item).Application != application::DangerModifier) continue;
        carried = true;
        // The amount is read as signed 16 bits, so 65526 counts as -10 and turns the effect of the
        // item round.
        const int amount = static_cast<std::int16_t>(DangerModifierPercent(item));
        if (item.Var1 == LowersDanger) sum += amount;
        if (item.Var1 == RaisesDanger) sum -= amount;
    }
    if (!carried) return danger_modifier::None;
    // One item that lowers by 10 and one that raises by 10 are Balanced, which differs from
    // carrying none.
    if (sum == 0) return danger_modifier::Balanced;
    return sum < 0 ? danger_modifier::Negative : danger_modifier::Positive;
}

void SetSlot(TItemLists& items, int slot, int picture, int count) {
    items.PictureHigh[slot] = picture >> 8;
    items.PictureLow[slot] = picture;
    items.CountHigh[slot] = count >> 8;
    items.CountLow[slot] = count;
}

}  // namespace

int FindPictureName(std::string_view name) {
    const auto* found = std::ranges::lower_bound(ItemPictureNames, name);
    // Without a match lower_bound gives the next greater name or the end, hence both tests.
    return found != ItemPictureNames.end() && *found == name ? found - ItemPictureNames.begin() + 1 : -1;
}

Slots<TPackedName, PossessionSlots> PackItemNames(const Slots<std::string_view, PossessionSlots>& names) {
    Slots<TPackedName, PossessionSlots> packed;
    for (int slot = 1; slot <= PossessionSlots; ++slot) {
        const std::string_view name = names[slot];
        if (name.empty()) continue;
        const int picture = FindPictureName(name);
        // The first slot with an unlisted name holds it as text, so a reference never leads to
        // another one: with the same name in slots 3 and 7, slot 3 spells it out and slot 7 holds
        // the number 3.
        const int firstSlot = std::ranges::find(names, name) - names.begin() + 1;
        if (picture > 0) {
            packed[slot][1] = PictureNameBase + picture;
        } else if (firstSlot < slot) {
            packed[slot][1] = firstSlot;
        } else {
            // One byte is held back, so that a long name is cut and cannot fill the whole field.
            name.copy(WritableBytesOf(packed[slot]).data(), sizeof(TPackedName) - 1);
        }
    }
    return packed;
}

std::string UnpackItemName(const TItemLists& items, int slot) {
    const int code = items.Names[slot][1];
    if (ItemPictureNames.Has(code - PictureNameBase)) {
        return std::string(ItemPictureNames[code - PictureNameBase]);
    }
    // Only an earlier slot is followed, so the recursion ends whatever the lists contain.
    if (code >= 1 && code < slot) return UnpackItemName(items, code);
    const std::string_view characters = BytesOf(items.Names[slot]);
    return std::string(characters.substr(0, characters.find('\0')));
}

ItemSummary BuildItemLists(const TUserRecord& user) {
    ItemSummary summary{.DangerModifierState = DangerModifierState(user)};
    Slots<std::string_view, PossessionSlots> names;
    for (int slot = 1; slot <= PossessionSlots; ++slot) {
        // Zero marks an inventory slot; otherwise this is the index into Equipment, with slot 19
        // taking the first entry of ListOrder.
        const int worn = slot > InventorySize ? equipment::ListOrder[slot - InventorySize] : 0;
        const TItem& item = worn ? user.Equipment[worn] : user.Inventory[slot];
        if (item.empty()) {
            SetSlot(summary.Items, slot, TItemLists::None, TItemLists::None);
            continue;
        }
        const TDeviceDef& device = Definition(item);
        const int wornCount = worn == equipment::Armour ? item.Uses.get() : TItemLists::None;
        SetSlot(summary.Items, slot, device.EgaPic, worn ? wornCount : CarriedCount(item));
        // The view owns no characters, so the name it points to must stay in place until
        // PackItemNames has read it.
        names[slot] = device.Name;
        if (!worn && device.Application == FlaggedApplication)
            summary.Flags |= scan_flag::CarriesApplication36;
    }
    if (user.HasOption(option::SmallFortress)) summary.Flags |= scan_flag::SmallFortress;
    summary.Items.Names = PackItemNames(names);
    return summary;
}
