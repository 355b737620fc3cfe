/*
 * Draws a character's profile as one page, and provides the padding, banner and item text that it
 * is built from. ShowCharacterProfile makes a ProfilePage, whose Show prints strictly from top to
 * bottom: banner, figures beside equipment, standing, inventory, and a wait for a key. Begin opens
 * a row, and End or EndWithEquipment closes it by padding from wherever the cursor is, so the
 * pieces of a row must be printed in order from column 1. Whether there is a frame depends on the
 * option of the current player, who looks at the page, and not on the character shown.
 */
#include "gamedata/profile.h"

#include "door/caller.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId Alias{28}, HitPoints{29}, Strength{30}, Dexterity{31}, Agility{32}, Experience{33},
    Money{34};
constexpr TextId Figures{35}, AfterFigures{38}, InventoryHeading{39};
constexpr TextId CloseWeapon{144}, RangedWeapon{145}, Armour{146}, MedicalLining{147}, Laptop{148};
constexpr TextId AuxWeapon{149}, Quests{150}, Team{151}, Dead{152}, None{153};
constexpr TextId AttacksLeft{2445}, Raised{2446}, Lowered{2447};
}  // namespace text

namespace box {
constexpr char TopLeft = '\xDA', TopRight = '\xBF', BottomLeft = '\xC0', BottomRight = '\xD9';
constexpr char Horizontal = '\xC4', Vertical = '\xB3';
constexpr char TeeDown = '\xC2', TeeUp = '\xC1', TeeRight = '\xC3', TeeLeft = '\xB4';
constexpr char LightShade = '\xB0', MediumShade = '\xB1', DarkShade = '\xB2';
}  // namespace box

constexpr Ink FrameInk{color::LightBlue};
// With 79 columns a full row stops short of the 80th, where a terminal may wrap by itself and the
// line break would then add an empty line.
constexpr int PageWidth = 79, DividerColumn = 35;
constexpr int ItemTextWidth = 26, AliasWidth = 16;
constexpr int QualityApplication = 5;  // shown like a medical lining

void ShowRule(char left, char right, char tee, std::initializer_list<int> teeColumns) {
    // The corners and 77 dashes make 79 characters. Columns count from 1 but the string from 0, so
    // the tee for column 35 replaces the character at index 34.
    std::string rule = left + Repeat(box::Horizontal, PageWidth - 2) + right;
    for (const int column : teeColumns) rule[column - 1] = tee;
    PrintLine(FrameInk, rule);
}

void ShowInventoryBox(const TUserRecord& user) {
    constexpr int Rows = InventorySize / InventoryColumns;
    // The tees must meet the bars of the rows below. A cell spans 26 columns with bars at its
    // first and fourth, so three cells put bars at 1, 4, 27, 30, 53, 56 and a closing one at 79;
    // the outer two are the ends of the rule. Changing InventoryNameWidth or InventoryColumns
    // means changing this list.
    const auto tees = {4, 27, 30, 53, 56};
    ShowRule(box::TeeRight, box::TeeLeft, box::TeeDown, tees);
    for (int row = 1; row <= Rows; ++row) {
        for (int column = 1; column <= InventoryColumns; ++column) {
            const int slot = InventoryCellIndex(user, Rows, row, column);
            const std::string name = FittedItemName(user.Inventory[slot], InventoryNameWidth);
            Print(FrameInk, box::Vertical, Ink{color::White}, PadRight(IntToStr(slot), 2));
            Print(FrameInk, box::Vertical, ' ', Ink{color::LightGray},
                  PadRight(name, InventoryNameWidth + 2));
        }
        PrintLine(FrameInk, box::Vertical);
    }
    ShowRule(box::BottomLeft, box::BottomRight, box::TeeUp, tees);
}

// Each detail begins with its own blank, so ProfileItemText can join it straight to the name. An
// application without a case gets an empty one, which leaves the whole width to the name.
std::string ItemDetail(const TUserRecord& user, const TItem& item) {
    switch (item.Application) {
        case application::CloseWeapon:
        case application::RangedWeapon: {
            if (item.Var3.Has(weapon_bit::Broken)) return " (BROKEN)";
            const Damage damage = DamageRange(user, item);
            return " (" + IntToStr(damage.Min) + '-' + IntToStr(damage.Max) + " dmg)";
        }
        case application::Armour:
        case application::Shield: return " (" + IntToStr(item.Uses) + ')';
        case application::MedicalLining:
        case QualityApplication: return " (" + IntToStr(item.Var1) + "/50)";
        default: return {};
    }
}

/// Without its frame the page keeps the same lines, with the frame's characters left out.
class ProfilePage {
public:
    explicit ProfilePage(const TUserRecord& user) : user_(user) {}

    void Show() {
        ClearScreen();
        ShowProfileBanner("Character Profile", ProperCase(user_.Alias));
        if (framed_) ShowRule(box::TopLeft, box::TopRight, box::TeeDown, {DividerColumn});
        ShowFiguresAndEquipment();
        ShowStanding();
        if (framed_) {
            // The box draws its own upper rule and closes the frame of the whole page, so nothing
            // framed may follow it.
            ShowInventoryBox(user_);
        } else {
            Print(text::InventoryHeading);
            ShowInventory(user_);
        }
        ShowProfileBanner("Press Any Key");
        GetKey();
    }

private:
    void ShowFiguresAndEquipment() {
        Begin(text::Alias, Cut(user_.Alias, AliasWidth));
        EndWithEquipment(text::CloseWeapon, equipment::CloseWeapon);
        Begin(text::HitPoints);
        user_.Alive ? Print(user_.HitPoints, '/', user_.MaxHitPoints) : Print(text::Dead);
        EndWithEquipment(text::RangedWeapon, equipment::RangedWeapon);
        ShowAttributeValue(text::Strength, Attribute::Strength);
        EndWithEquipment(text::Armour, equipment::Armour);
        ShowAttributeValue(text::Dexterity, Attribute::Dexterity);
        EndWithEquipment(text::MedicalLining, equipment::MedicalLining);
        ShowAttributeValue(text::Agility, Attribute::Agility);
        EndWithEquipment(text::Laptop, equipment::Laptop);
        Begin(text::Experience, user_.Experience);
        EndWithEquipment(text::AuxWeapon, equipment::AuxWeapon);
        Begin(text::Money, user_.Money);
        // The money row has no equipment beside it; here the divider bends into a rule that closes
        // the equipment half. From column 35 the corner and 79 - 35 - 1 = 43 dashes reach column
        // 78, which leaves 79 for the tee that End prints. As the length comes from WhereX, a
        // figure that runs past the divider only shortens the rule.
        PadToColumn(DividerColumn);
        Frame(box::BottomLeft + Repeat(box::Horizontal, PageWidth - WhereX() - 1));
        End(box::TeeLeft);
    }

    void ShowStanding() {
        const auto& figures = user_.ProfileFigures;
        Begin(text::Figures, figures[1], '/', figures[2], '/', figures[3], text::AfterFigures);
        End();
        Begin(text::AttacksLeft, SetupRecord.MaxFortAttacksPerDay - user_.FortressAttacksToday);
        End();
        Begin(text::Team);
        const TTeamRecord* team = TeamOf(user_);
        team ? Print(ProperCase(team->Name)) : Print(text::None);
        End();
        Begin(text::Quests);
        ShowQuestLetters();
        End();
    }

    void ShowAttributeValue(TextId label, Attribute attribute) {
        // The row shows the effective value, and adds the base only when the two differ: base 12
        // and effective 15 give 15, then (12) and the text Raised.
        const int base = BaseAttribute(user_, attribute), effective = EffectiveAttribute(user_, attribute);
        Begin(label, effective);
        if (effective > base) Print(Ink{color::LightGray}, '(', base, ") ", text::Raised);
        if (effective < base) Print('(', base, ") ", text::Lowered);
    }

    void ShowQuestLetters() {
        constexpr std::string_view Letters = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (int number = 1; number <= QuestCount(); ++number) {
            const TQuestDefinition& quest = QuestTable[number];
            // A skipped quest gets neither letter nor dash, but the others keep the letters of
            // their own numbers, so quest 10 is A whatever was left out before it. Letters has 35
            // characters, which is the most that QuestCount may reach.
            if (quest.Experience == 0) continue;
            const bool done = user_.QuestFlags & quest.Mask;
            done ? Print(Ink{color::White}, Letters[number - 1]) : Print(Ink{color::LightGray}, '-');
        }
    }

    // The rows send their frame characters through here, which is how the plain page loses them.
    // Padding stays with the callers, so the columns still line up; equipment then starts at
    // column 35 instead of 37.
    void Frame(const std::string& characters) {
        if (framed_) Print(FrameInk, characters);
    }

    void Begin(const auto&... pieces) {
        Frame({box::Vertical, ' '});
        Print(pieces...);
    }

    void EndWithEquipment(TextId label, int slot) {
        PadToColumn(DividerColumn);
        Frame({box::Vertical, ' '});
        const TItem& item = user_.Equipment[slot];
        item.empty() ? Print(label, text::None) : Print(label, ProfileItemText(user_, item));
        End();
    }

    void End(char edge = box::Vertical) {
        PadToColumn(PageWidth);
        Frame({edge});
        NewLine();
    }

    // A reference, so the record must outlive the page. ShowCharacterProfile meets this by using
    // up its temporary page within one statement.
    const TUserRecord& user_;
    const bool framed_ = !CurrentUser.HasOption(option::PlainProfile);
};

}  // namespace

void ShowCharacterProfile(const TUserRecord& user) { ProfilePage(user).Show(); }

std::string ProfileItemText(const TUserRecord& user, const TItem& item) {
    const std::string detail = ItemDetail(user, item);
    // Only the name is cut, never the detail: " (12-40 dmg)" takes 12 of the 26 characters and
    // leaves 14 for the name.
    return Cut(Definition(item).Name, ItemTextWidth - detail.size()) + detail;
}

void PadToColumn(int column) {
    const int missing = column - WhereX();
    // An ANSI move to the right takes at least four characters itself (ESC, bracket, digit, C), so
    // up to 4 columns cost no more as blanks. The move does not erase what it passes over, so the
    // rest of the line must be empty already. A cursor beyond the column gives a negative count,
    // which ends in the other branch and counts on Repeat returning nothing.
    if (Caller.AnsiEnabled && missing > 4) {
        CursorRight(missing);
    } else {
        Print(Repeat(' ', missing));
    }
}

void ShowProfileBanner(std::string_view title) {
    // What does not divide by three goes to the lightest shade. "Press Any Key" has 13 characters:
    // each bar gets (77 - 13) / 2 = 32, as 12 light, 10 medium and 10 dark, and the second bar is
    // the first one reversed.
    const int width = (PageWidth - 2 - std::ssize(title)) / 2, third = width / 3;
    const std::string bar = Repeat(box::LightShade, width - 2 * third) + Repeat(box::MediumShade, third) +
                            Repeat(box::DarkShade, third);
    PrintLine(FrameInk, bar, Ink{color::LightRed}, ' ', title, ' ', FrameInk,
              std::string(bar.rbegin(), bar.rend()));
}

void ShowProfileBanner(std::string_view label, std::string_view name) {
    // Only a title of odd length lets two equal bars fill all 79 columns. "Character Profile" and
    // a name of 5 letters make 22, so three characters go between them, for 25; with 4 letters the
    // sum is 21 and two characters keep it odd.
    const bool even = (label.size() + name.size()) % 2 == 0;
    ShowProfileBanner(std::string(label) + (even ? ":  " : ": ") + std::string(name));
}
