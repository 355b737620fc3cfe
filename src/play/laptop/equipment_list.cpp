/*
 * Prints worn and carried items side by side with their values. The rows follow the inventory
 * slots; a row that WornRows also has puts a worn item on the left, and further rows leave that
 * half blank up to InventoryColumn.
 */
#include "play/laptop/equipment_list.h"

#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/profile.h"

namespace {

constexpr int LabelWidth = 3, NameWidth = 22, ValueWidth = 9, InventoryColumn = 40;

struct WornRow {
    std::string_view Label;
    int Slot;
};

constexpr Slots<WornRow, 6> WornRows{{{"CLS", equipment::CloseWeapon},
                                      {"RAN", equipment::RangedWeapon},
                                      {"ARM", equipment::Armour},
                                      {"MED", equipment::MedicalLining},
                                      {"LTP", equipment::Laptop},
                                      {"AUX", equipment::AuxWeapon}}};

// Label 3, separator 2, name 22 and value 9 make 36 columns, which fits before column 40. A name
// of 10 letters is followed by 12 dots.
void PrintItemLine(std::string_view label, const TItem& item) {
    const std::string name = ItemName(item);
    Print(PadLeft(label, LabelWidth), ". ", name, Repeat('.', NameWidth - std::ssize(name)),
          PadLeft(IntToStr(ItemValue(item)), ValueWidth));
}

}  // namespace

void ShowEquipmentList() {
    SetColor(color::LightGray);
    NewLine();
    for (int row = 1; row <= InventorySize; ++row) {
        if (WornRows.Has(row)) PrintItemLine(WornRows[row].Label, CurrentUser.Equipment[WornRows[row].Slot]);
        PadToColumn(InventoryColumn);
        PrintItemLine(IntToStr(row), CurrentUser.Inventory[row]);
        NewLine();
    }
}
