/*
 * Prints the pages that describe single items, and carries out the typed commands that ask for
 * them. ItemCommand picks a slot or a whole range, ShowCarried or ShowLying checks that an item is
 * there, and ShowItemPage chooses the page by the item's Application. The page functions can also
 * be called directly, with slot 0 for an item that needs no number. Nothing here changes the user
 * or an item. The bool results say whether a page was shown, and the caller prints the message
 * when none was.
 */
#include "play/town/item_pages.h"

#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId RangedWeapon{970}, CloseWeapon{960};
constexpr TextId Upgrades{1115}, Burner{2987}, Deathpulse{2988};
constexpr TextId Ammunition{1120}, UnusedAmmunition{1119};
constexpr TextId Plain{1121};  // stands for "none", and also opens a percentage
constexpr TextId BaseDamage{978}, StrengthFactor{967}, Intensified{1122}, Damage{979}, Accurized{968},
    Aim{969};

constexpr TextId Armour{2984}, ArmourAbsorbs{961}, ArmourLeft{962}, Upgradable{975};
constexpr TextId ArmourBonus[] = {{2981}, {2982}, {2983}};  // by attribute
constexpr TextId Shield{987}, ShieldAbsorbs{988}, ShieldLeft{989};
constexpr TextId Lining{991};

constexpr TextId NoSlotPage{2927}, NoObjectPage{2929}, NoPageEnd{2928}, NoPages{2930}, UnknownCommand{2937};
constexpr TextRange UniAmmoHeading{2935, 2936};
constexpr TextId Kind{2931}, KindName{2932}, KindRounds{2933}, KindEnd{2934}, NoUniAmmo{2980};
}  // namespace text

constexpr std::pair<int, TextId> FittingNames[] = {
    {weapon_bit::Stunner, {1117}},   {weapon_bit::UniAmmo, {1118}},  {weapon_bit::Burst, {1116}},
    {weapon_bit::Shockwave, {2985}}, {weapon_bit::Launcher, {2986}},
};

/// Devices of this application are reported as linings too.
constexpr int FeatureDevice = 5;
constexpr int ScreenWidth = 80;

std::string NameAndSlot(const TItem& item, int slot) {
    return ItemName(item) + (slot == 0 ? "" : " (#" + IntToStr(slot) + ")");
}

/// False when there is nothing more to tell.
bool OpenPage(TextId heading, const TItem& item, int slot) {
    PrintLine(heading, item.empty() ? "n/a" : NameAndSlot(item, slot));
    return !item.empty();
}

/// The page's figures that are no whole numbers.
std::string TwoDecimals(Real value) {
    // Rounds once, in hundredths, and then splits the whole number, so that a carry reaches the
    // units: 2.999 becomes 300 and prints as 3.00. The padding keeps the zero in 2.05, which would
    // otherwise read 2.5.
    const std::int64_t hundredths = Round(value * 100);
    return IntToStr(hundredths / 100) + '.' + PadLeft(IntToStr(hundredths % 100), 2, '0');
}

// Lists what is fitted to a weapon, continuing on a new line under the same heading when the
// screen width is reached. The flag tells in the end whether to close the line or to print the
// word for none.
void ListUpgrades(const TItem& weapon) {
    bool any = false;
    const auto list = [&](TextPieces entry) {
        // The entry is measured with its colour codes dropped, because they take no room on the
        // screen. An entry of 10 characters at column 70 already moves to the next line.
        if (WhereX() + std::ssize(FormatPieces(entry, Colors::Dropped)) >= ScreenWidth) {
            NewLine();
            Print(text::Upgrades);
        }
        PrintPieces(entry);
        any = true;
    };
    Print(text::Upgrades);
    for (const auto& [bit, name] : FittingNames) {
        if (weapon.Var3.Has(bit)) list({name});
    }
    // Level 1 is the ordinary state and is not listed; from level 2 on the number stands before
    // the name.
    if (UpgradeLevel(weapon) > 1) list({UpgradeLevel(weapon), text::Burner});
    if (weapon.Var3.Has(weapon_bit::Deathpulse)) list({text::Deathpulse});
    any ? NewLine() : PrintLine(text::Plain);
}

// Kind 0 means that the weapon takes no ammunition. A kind whose rate is 0 is reported as unused,
// whatever name the setup holds for it.
TextPiece AmmunitionOfKind(int kind) {
    if (kind == 0) return text::Plain;
    if (AmmoRate(kind) == 0) return text::UnusedAmmunition;
    return SetupRecord.AmmoName[kind];
}

void ShowWeaponFigures(const TUserRecord& user, const TItem& weapon) {
    const ItemStats stats = UnpackItemStats(weapon.Var1);
    // Both ends of the damage range pass through ScaledDamage for this user and weapon, whereas
    // the base damage is printed as it is stored.
    const auto dealt = [&](int damage) { return TwoDecimals(ScaledDamage(user, weapon, damage)); };
    // Multiplying as Real keeps the fraction: a dexterity of 45 with 10 percent gives 49.50.
    const Real aim =
        Real(EffectiveAttribute(user, Attribute::Dexterity)) * (100 + AccurizePercent(weapon)) / 100;
    ListUpgrades(weapon);
    PrintLine(text::Ammunition, AmmunitionOfKind(stats.Kind));
    PrintLine(text::BaseDamage, stats.Min, '-', stats.Max, " pts");
    if (weapon.Is(application::CloseWeapon))
        PrintLine(text::StrengthFactor, TwoDecimals(AttributeFactor(user)));
    PrintLine(text::Intensified, text::Plain, IntensifyPercent(weapon), '%');
    PrintLine(text::Damage, dealt(stats.Min), '-', dealt(stats.Max), " pts");
    PrintLine(text::Accurized, text::Plain, AccurizePercent(weapon), '%');
    PrintLine(text::Aim, TwoDecimals(aim));
}

/// False for an item of a kind that has no page.
bool ShowItemPage(const TUserRecord& user, const TItem& item, int slot) {
    if (item.empty()) return false;
    switch (item.Application) {
        case application::RangedWeapon: ShowRangedWeaponPage(user, item, slot); return true;
        case application::CloseWeapon: ShowCloseWeaponPage(user, item, slot); return true;
        case application::Armour: ShowArmourPage(item, slot); return true;
        case application::Shield: ShowShieldPage(item, slot); return true;
        case application::MedicalLining:
        case FeatureDevice: ShowLiningPage(item, slot); return true;
        default: return false;
    }
}

bool ShowCarried(const TUserRecord& user, int slot) {
    // The slot may be a number the player typed, so Has must be asked before the inventory is
    // indexed.
    return user.Inventory.Has(slot) && ShowItemPage(user, user.Inventory[slot], slot);
}

bool ShowLying(const TUserRecord& user, int slot) {
    // The place is tested before ObjectTable is read, so a number that belongs to an object on
    // another square shows no page.
    return IsObjectAt(slot, PlaceOf(user)) && ShowItemPage(user, ObjectTable[slot], slot);
}

void ShowAll(const TUserRecord& user, int lastSlot, bool (*show)(const TUserRecord&, int slot)) {
    bool any = false;
    // The |= calls show for every slot. Written as any || show(...), the loop would show nothing
    // after the first page.
    for (int slot = 1; slot <= lastSlot; ++slot) any |= show(user, slot);
    if (!any) Print(text::NoPages);
}

// Converts one shot with the weapon's own ammunition into rounds of each other kind, by the ratio
// of their rates. With an own rate of 10 and a rate of 4 for the other kind, 2.5 is rounded up to
// 3 rounds.
void ShowUniAmmoTable(const TItem& weapon, int slot) {
    const Real shot = AmmoRate(UnpackItemStats(weapon.Var1).Kind);
    PrintLine(text::UniAmmoHeading, NameAndSlot(weapon, slot));
    for (int kind = 1; SetupRecord.AmmoName.Has(kind); ++kind) {
        // Skips kinds that are not in use, and keeps the division below from meeting a rate of 0.
        if (AmmoRate(kind) == 0) continue;
        Print(text::Kind, PadLeft(IntToStr(kind), 2), text::KindName,
              PadRight(SetupRecord.AmmoName[kind], 20), text::KindRounds, RoundUp(shot / AmmoRate(kind)),
              text::KindEnd);
    }
}

void ShowUniAmmoTables(const TUserRecord& user) {
    bool any = false;
    for (const int slot : {equipment::CloseWeapon, equipment::RangedWeapon}) {
        const TItem& weapon = user.Equipment[slot];
        if (weapon.empty() || !weapon.Var3.Has(weapon_bit::UniAmmo)) continue;
        // Waits between two tables only, so a single table is not followed by a key prompt.
        if (any) NewLineWaitForKey();
        ShowUniAmmoTable(weapon, slot);
        any = true;
    }
    if (!any) Print(text::NoUniAmmo);
}

}  // namespace

void ShowRangedWeaponPage(const TUserRecord& user, const TItem& weapon, int slot) {
    if (OpenPage(text::RangedWeapon, weapon, slot)) ShowWeaponFigures(user, weapon);
}

void ShowCloseWeaponPage(const TUserRecord& user, const TItem& weapon, int slot) {
    if (OpenPage(text::CloseWeapon, weapon, slot)) ShowWeaponFigures(user, weapon);
}

void ShowArmourPage(const TItem& armour, int slot) {
    if (!OpenPage(text::Armour, armour, slot)) return;
    PrintLine(text::ArmourAbsorbs, armour.Var2, '%');
    PrintLine(text::ArmourLeft, armour.Uses, " pts");
    if (armour.Var1 & ArmourUpgradable) Print(text::Upgradable);
    for (const Attribute attribute : AllAttributes) {
        // ArmourBonus is indexed by the attribute's number, so its texts must keep the order of
        // the enum, and an attribute added to AllAttributes needs a text there.
        PrintLine(text::ArmourBonus[static_cast<int>(attribute)], ArmourValue(armour, attribute), '%');
    }
}

void ShowShieldPage(const TItem& shield, int slot) {
    // The auxiliary slot may hold a second close weapon instead of a shield. Such an item is
    // replaced by an empty one here, so that the page says "n/a" and does not read weapon figures
    // as shield figures.
    if (!OpenPage(text::Shield, shield.Is(application::Shield) ? shield : TItem{}, slot)) return;
    PrintLine(text::ShieldAbsorbs, shield.Var2, '%');
    PrintLine(text::ShieldLeft, shield.Uses, " pts");
}

void ShowLiningPage(const TItem& lining, int slot) {
    if (lining.empty()) return PrintLine(text::Lining, "n/a");
    PrintLine(text::Lining, NameAndSlot(lining, slot), ' ', lining.Var1, "/50");
}

void ItemCommand(const TUserRecord& user, std::string_view command) {
    const std::string typed = UpperCase(Trim(command));
    // Reads the rest of the typed word as the slot: "inv7" has become INV7 by now and gives 7.
    const auto numberAfter = [&](std::string_view word) { return StrToLong(typed.substr(word.size())); };
    ClearScreen();
    // The whole words have to be compared before the prefixes, since INVALL also starts with INV
    // and ITEMALL with ITEM.
    if (typed == "INVALL") {
        ShowAll(user, InventorySize, ShowCarried);
    } else if (typed == "ITEMALL") {
        ShowAll(user, HighestObjectSlot, ShowLying);
    } else if (typed == "UNIAMMO") {
        ShowUniAmmoTables(user);
    } else if (typed.starts_with("INV")) {
        const int slot = numberAfter("INV");
        if (!ShowCarried(user, slot)) Print(text::NoSlotPage, slot, text::NoPageEnd);
    } else if (typed.starts_with("ITEM")) {
        const int slot = numberAfter("ITEM");
        if (!ShowLying(user, slot)) Print(text::NoObjectPage, slot, text::NoPageEnd);
    } else {
        Print(text::UnknownCommand);
    }
}
