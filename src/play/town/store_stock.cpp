/*
 * Fills the shared StoreStock with the device numbers that one store sells and prints them as a
 * numbered price list. BuildStoreStock has to run before ShowStoreStock, which reads the list as
 * it stands and uses its store argument only for the layout and the advice. The printed numbers
 * are what the player later types, so list and answers agree as long as StoreStock is not rebuilt
 * in between.
 */
#include "play/town/store_stock.h"

#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "play/menu/menu.h"

namespace {

namespace text {
constexpr TextRange TwoColumnHeading{89, 90}, PlainHeading{91, 92}, WeaponHeading{1435, 1436};
constexpr TextRange WeaponAdvice{418, 420};
constexpr TextId NeedsNoAmmunition{1437};
}  // namespace text

constexpr int MaxStock = 255;
constexpr int FirstWeaponStore = 1, SecondWeaponStore = 11;
constexpr int LastListRow = 19, AdviceRows = 4;
constexpr int NameWidth = 21;

/// The name of the smallest box of that kind.
std::string AmmunitionName(int kind) {
    const TDeviceDef* smallest = nullptr;
    for (int device = 1; device <= MaxDevice; ++device) {
        const TDeviceDef& rounds = DefinitionTable[device];
        if (rounds.Application != application::Ammunition || rounds.Var1 != kind) continue;
        // Strictly smaller, so of two boxes of equal size the lower device number wins.
        if (!smallest || rounds.Var2 < smallest->Var2) smallest = &rounds;
    }
    return smallest ? ProperCase(smallest->Name) : "???";
}

TItem StockItem(int number) { return NewItem(StoreStock[number - 1]); }

void PrintEntry(int number, std::string_view name) {
    const std::int64_t price = AdjustedPrice(Definition(StoreStock[number - 1]).Cost);
    const bool dimmed = CurrentUser.Money < price && !CurrentUser.HasOption(option::NoStoreColors);
    // Two digits, a blank, 21 columns for the name and 10 for the price make 34, so two entries
    // with their gap take 70.
    Print(Ink{dimmed ? color::DarkGray : color::LightGray}, PadLeft(IntToStr(number), 2), ' ',
          FillRight(name, NameWidth), PadLeft(IntToStr(price), 10));
}

void PrintPlainEntry(int number) { PrintEntry(number, FittedItemName(StockItem(number), NameWidth - 1)); }

void PrintWeaponEntry(int number) {
    const TItem weapon = StockItem(number);
    const ItemStats stats = UnpackItemStats(weapon.Var1);
    PrintEntry(number, ItemName(weapon));
    Print(PadLeft(IntToStr(stats.Min) + '-' + IntToStr(stats.Max), 7), ' ');
    stats.Kind == 0 ? Print(text::NeedsNoAmmunition) : Print(AmmunitionName(stats.Kind));
}

void ListInTwoColumns(int rows) {
    Print(text::TwoColumnHeading);
    for (int number = 1; number <= rows; ++number) {
        PrintPlainEntry(number);
        if (rows + number <= std::ssize(StoreStock)) {
            Print("  ");
            PrintPlainEntry(rows + number);
        }
        NewLine();
    }
}

void ListInOneColumn(TextRange heading, void (*printEntry)(int number)) {
    Print(heading);
    for (int number = 1; number <= std::ssize(StoreStock); ++number) {
        printEntry(number);
        NewLine();
    }
}

}  // namespace

void BuildStoreStock(int store) {
    StoreStock.clear();
    for (int device = 1; device <= MaxDevice && std::ssize(StoreStock) < MaxStock; ++device) {
        if (DefinitionTable[device].Stores.Has(store)) StoreStock.push_back(device);
    }
    CurrentStoreNumber = store;
}

void ShowStoreStock(int store) {
    ClearScreen();
    ShowPriceSurcharge();
    // WhereY is read after the surcharge text so that its height counts. With the cursor on row 3,
    // store 1 has 19 - 3 - 4 = 12 rows and other stores have 16; 13 items then need two columns in
    // store 1 but one elsewhere.
    const int rows = LastListRow - WhereY() - (store == FirstWeaponStore ? AdviceRows : 0);
    if (std::ssize(StoreStock) > rows) {
        ListInTwoColumns(rows);
    } else if (store == FirstWeaponStore || store == SecondWeaponStore) {
        ListInOneColumn(text::WeaponHeading, PrintWeaponEntry);
    } else {
        ListInOneColumn(text::PlainHeading, PrintPlainEntry);
    }
    if (store == FirstWeaponStore) ShowWeaponAdvice();
}

void ShowWeaponAdvice() { Print(text::WeaponAdvice); }
