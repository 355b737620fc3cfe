/*
 * Looks for gaps between what the current player carries and what he wears, and prints a hint for
 * each one found. A table drives the first check, for gear that lies in the inventory while its
 * slot is empty; the two weapon slots are then checked for ammunition, and armour and shield for
 * wear. The code only reads CurrentUser and the device definitions and prints, so it changes
 * nothing in the player's record.
 */
#include "play/quests/equipment_advice.h"

#include <algorithm>

#include "gamedata/ammunition.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"

namespace {

namespace text {
constexpr TextRange YouCarry{2703, 2704}, PutItOn{2705, 2707};
constexpr TextRange YouWield{2714, 2715}, ItNeeds{2716, 2718};
constexpr TextId ItNeedsEnd{2719};
constexpr TextRange Your{2720, 2721};
constexpr TextId IsWornOut{2722};
}  // namespace text

constexpr int AmmunitionStore = 4;

struct Gear {
    int Application, Slot;
    // An item of such a sort with no uses left does not count as wearable, so AdviseWearing passes
    // over it.
    bool WearsOut;
    TextId Name;
};
constexpr Gear AllGear[] = {
    {application::CloseWeapon, equipment::CloseWeapon, false, {2708}},
    {application::RangedWeapon, equipment::RangedWeapon, false, {2709}},
    {application::Armour, equipment::Armour, true, {2710}},
    {application::Laptop, equipment::Laptop, false, {2711}},
    {application::Shield, equipment::AuxWeapon, true, {2712}},
    {application::MedicalLining, equipment::MedicalLining, false, {2713}},
};

void AdviseWearing(const Gear& gear) {
    const auto fits = [&](const TItem& item) {
        return item.Is(gear.Application) && (!gear.WearsOut || item.Uses > 0);
    };
    if (CurrentUser.Equipment[gear.Slot].empty() && std::ranges::any_of(CurrentUser.Inventory, fits)) {
        Print(text::YouCarry, gear.Name, text::PutItOn);
    }
}

/// For a text that ends in the article "a".
std::string AfterArticle(std::string_view name) {
    // The text before the name already ends in "a", so "Axe" becomes "n Axe" and "Sword" becomes "
    // Sword". Y counts as a vowel, and an empty name gives just the space.
    const bool vowel = !name.empty() && Contains("AEIOUY", UpperCase(Cut(name, 1)));
    return (vowel ? "n " : " ") + std::string(name);
}

void AdviseAmmunition(const TItem& weapon) {
    if (HasAmmunitionFor(CurrentUser, weapon)) return;
    // The search stops at the first device of the weapon's kind that is listed in the ammunition
    // store. When no device qualifies, nothing is printed.
    for (int device = 1; device <= MaxDevice; ++device) {
        const TDeviceDef& rounds = Definition(device);
        if (rounds.Application == application::Ammunition &&
            rounds.Var1 == UnpackItemStats(weapon.Var1).Kind && rounds.Stores.Has(AmmunitionStore)) {
            Print(text::YouWield, AfterArticle(Definition(weapon).Name), text::ItNeeds,
                  AfterArticle(rounds.Name), text::ItNeedsEnd);
            return;
        }
    }
}

void AdviseReplacing(const TItem& protection) {
    // Warns below a twentieth of the full uses. With MaxUse 100, 4 uses left give 80 and bring the
    // warning, while 5 give 100 and do not.
    if (!protection.empty() && 20 * protection.Uses < Definition(protection).MaxUse) {
        Print(text::Your, Definition(protection).Name, text::IsWornOut);
    }
}

}  // namespace

void SuggestEquipment() {
    const auto& worn = CurrentUser.Equipment;
    for (const Gear& gear : AllGear) AdviseWearing(gear);
    AdviseAmmunition(worn[equipment::CloseWeapon]);
    AdviseAmmunition(worn[equipment::RangedWeapon]);
    AdviseReplacing(worn[equipment::Armour]);
    if (worn[equipment::AuxWeapon].Is(application::Shield)) AdviseReplacing(worn[equipment::AuxWeapon]);
}
