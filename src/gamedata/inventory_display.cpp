/*
 * Gathers the slots to be shown into a list, then prints it as a grid of three columns, in which a
 * cell without an entry is left out.
 */
#include "gamedata/inventory_display.h"

#include <vector>

#include "gamedata/game_texts.h"
#include "gamedata/items.h"

namespace {

constexpr int CellWidth = 26;

// Three columns of 4, 5 or 6 rows have room for 12, 15 or 18 entries; 12 to 14 entries already get
// 5 rows.
int RowsFor(int entries) {
    if (entries >= 15) return 6;
    return entries >= 12 ? 5 : std::min(entries, 4);
}

}  // namespace

std::string PaddedItemName(const TItem& item, int width) { return FillRight(ItemName(item), width); }

// With 5 rows, row 2 of column 3 is entry 6 when they run across, and entry 12 when they run down.
int InventoryCellIndex(const TUserRecord& user, int rows, int row, int column) {
    if (user.HasOption(option::InventoryByRows)) return InventoryColumns * (row - 1) + column;
    return row + rows * (column - 1);
}

void ShowInventoryGrid(const TUserRecord& user, bool usableOnly) {
    std::vector<int> slots;
    for (int slot = 1; slot <= InventorySize; ++slot) {
        if (!usableOnly || Definition(user.Inventory[slot]).Usable) slots.push_back(slot);
    }
    const int rows = RowsFor(slots.size());
    for (int row = 1; row <= rows; ++row) {
        Print("  ");
        for (int column = 1; column <= InventoryColumns; ++column) {
            const int entry = InventoryCellIndex(user, rows, row, column);
            if (entry > std::ssize(slots)) continue;
            const int slot = slots[entry - 1];
            // The number shown is the real slot, not the place in the list, so it still names the
            // item when unusable ones are left out.
            const std::string label = IntToStr(slot) + '>';
            const std::string name = FittedItemName(user.Inventory[slot], InventoryNameWidth);
            Print(Ink{color::LightGray}, label, Ink{color::White},
                  column < InventoryColumns ? PadRight(name, CellWidth - label.size()) : name);
        }
        NewLine();
    }
}

void ShowInventory(const TUserRecord& user, bool usableOnly) {
    ShowInventoryGrid(user, usableOnly);
    NewLine();
}
