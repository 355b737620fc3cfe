/*
 * Lists fortresses as rows of fixed-width columns. The overview shows allied fortresses and those
 * with UnionListing set, but gives stock figures for allied ones alone. The directory holds just
 * the allied ones and lets the player pick entries to see their stored objects. The column
 * functions are shared, so a change of width in one must be matched in the headings and in the
 * fixed "n/a" text.
 */
#include "play/fortress/directory.h"

#include <vector>

#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "play/fortress/building.h"

namespace {

namespace text {
constexpr TextRange OverviewHeading{1276, 1277}, DirectoryHeading{2433, 2434};
constexpr TextId NoneKnown{1278}, NoneAllied{2435}, AskFortress{2436}, NothingStored{2437};
}  // namespace text

std::string NameColumns(int fortress) {
    const TFortressRecord& record = FortressTable[fortress];
    // These columns take 44 characters when each value fits its width; TradeColumns adds 17 and
    // StockColumns 18, which makes 79.
    return IntToStr(record.MapLevel, 2) + IntToStr(record.X, 4) + IntToStr(record.Y, 4) + "  " +
           PadRight(ProperCase(record.Name), 18) + "  " +
           PadRight(ProperCase(FortressOwnerAlias(fortress)), 10) + "  ";
}

std::string StockColumns(int fortress) {
    const TFortressRecord& record = FortressTable[fortress];
    return IntToStr(StoredObjects(fortress).size(), 4) + "  " + IntToStr(record.EnergyStock, 6) + "  " +
           IntToStr(record.MedicalStock, 4);
}

std::string TradeColumns(const TFortressRecord& record) {
    const auto mark = [](char letter, int amount, int price) {
        return amount != 0 && price != 0 ? letter : ' ';
    };
    std::string sells, buys;
    for (int line = 1; line <= ProductionLineCount; ++line) {
        sells += mark('0' + line, record.LineBudget[line], record.LineRate[line]);
        buys += mark('0' + line, record.LineTreasuryBudget[line], record.LineTreasuryRate[line]);
    }
    sells += mark('M', record.MedicalForSale, record.MedicalUnitPrice);
    sells += mark('E', record.EnergyForSale, record.EnergyUnitPrice);
    return PadLeft(sells, 7) + "  " + PadLeft(buys, 6) + "  ";
}

void ListDirectory(const std::vector<int>& fortresses) {
    Print(text::DirectoryHeading, Ink{color::White});
    for (int entry = 0; const int fortress : fortresses) {
        PrintLine(IntToStr(++entry, 2), ' ', NameColumns(fortress), StockColumns(fortress));
    }
}

void ListContents(int fortress) {
    constexpr int NameWidth = 18, LastStartColumn = 60;
    const std::vector<int> slots = StoredObjects(fortress);
    for (const int slot : slots) {
        Print(Ink{color::LightGray}, '>', Ink{color::White},
              PadRight(FittedItemName(ObjectTable[slot], NameWidth), NameWidth));
        // Each entry takes 19 columns, so entries start at 1, 20, 39 and 58. After the third the
        // cursor is at 58 and a fourth still goes on the row; after that it is at 77 and the row
        // ends.
        if (WhereX() > LastStartColumn) NewLine();
    }
    // Ends a row that is partly filled; a full one has already been ended in the loop.
    if (WhereX() > 1) NewLine();
    if (slots.empty()) Print(text::NothingStored);
}

}  // namespace

void ShowFortressOverview() {
    Print(text::OverviewHeading, Ink{color::White});
    bool any = false;
    for (int fortress = 1; fortress <= MaxFortresses; ++fortress) {
        const TFortressRecord& record = FortressTable[fortress];
        const bool allied = IsPlayersAlly(record.Owner);
        if (!record.Active || !(allied || record.UnionListing)) continue;
        PrintLine(NameColumns(fortress), TradeColumns(record),
                  allied ? StockColumns(fortress) : " n/a     n/a   n/a");
        any = true;
    }
    if (!any) Print(text::NoneKnown);
}

void ShowFortressDirectory() {
    // Holds fortress numbers, so that entry 1 of the list leads to the first allied fortress
    // whatever its number in the table.
    std::vector<int> allied;
    for (int fortress = 1; fortress <= MaxFortresses; ++fortress) {
        const TFortressRecord& record = FortressTable[fortress];
        if (record.Active && IsPlayersAlly(record.Owner)) allied.push_back(fortress);
    }
    if (allied.empty()) return Print(text::NoneAllied);
    const SlotPrompt prompt{.Prompt = text::AskFortress,
                            .Last = static_cast<int>(allied.size()),
                            .List = [&] { ListDirectory(allied); },
                            .Quit = QuitOn::Q};
    while (const auto entry = AskSlot(prompt)) ListContents(allied[*entry - 1]);
}
