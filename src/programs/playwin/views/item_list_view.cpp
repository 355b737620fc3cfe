// A range of the player's slots, each with its icon, its title and the name of what it holds.
#include <optional>
#include <utility>

#include "common/colors.h"
#include "common/strings.h"
#include "gamedata/item_lists.h"
#include "programs/playwin/views/panel_view.h"

namespace {

constexpr int RowHeight = 34, RowGap = 3, TextIndent = 95, IconWidth = TextIndent - 2;

// The index starts just after the inventory, so a slot number finds its title without conversion.
constexpr Slots<std::string_view, PossessionSlots - InventorySize, InventorySize + 1> EquipmentTitles{
    "Close Weapon:", "Ranged Weapon:", "Armor:", "Laptop:", "Medical Lining:", "Aux Weapon:"};

std::string SlotTitle(int slot) {
    return EquipmentTitles.Has(slot) ? std::string(EquipmentTitles[slot]) : "Inv #" + IntToStr(slot) + ":";
}

// An empty slot and picture 0 are different cases: None gives INVBLANK, 0 gives INVUNK, and 12
// gives INV12.
std::string IconName(int picture) {
    if (picture == TItemLists::None) return "INVBLANK";
    return picture == 0 ? "INVUNK" : "INV" + IntToStr(picture);
}

// Keeps what each visible row last showed and redraws a row only when its slot, picture or label
// changes. As the slot is part of the comparison, scrolling redraws all visible rows.
class TItemListView : public TPanelView {
public:
    TItemListView(DisplayState& state, int firstSlot, int slotCount)
        : TPanelView(state), firstSlot_(firstSlot), slotCount_(slotCount) {}

    void Update() override {
        for (int i = 0; i < std::ssize(rows_); ++i) {
            const int slot = firstSlot_ + Vertical.Position + i;
            // Until the scan is marked as built, its items are not read: a row shows its title
            // with the blank icon and no label.
            const Row row = state_.ScanCopy.Flags & scan_flag::Built
                                ? Row{slot, state_.ScanCopy.Items.Picture(slot), Label(slot)}
                                : Row{slot};
            if (std::exchange(rows_[i], row) != row) DrawRow(i * RowHeight, row);
        }
    }

private:
    struct Row {
        int Slot = 0, Picture = TItemLists::None;
        std::string Label;
        bool operator==(const Row&) const = default;
    };

    // Room is given up only when there is something to scroll. Label and DrawRow must both use
    // this, or the text would be cut to the wrong width.
    int Left() const { return Vertical.Max > 0 ? ScrollBarRoom : 0; }

    void Layout() override {
        // The last row needs no gap below it: a height of 99 holds (99 + 3) / 34 = 3 rows, of 31
        // pixels each with two gaps of 3.
        const int visible = std::min((picture_.Height() + RowGap) / RowHeight, slotCount_);
        // Default rows carry slot 0, so a list that starts at slot 1 or later is drawn in full by
        // the next Update.
        rows_.assign(visible, {});
        SetRange(Vertical, slotCount_ - visible, {0, 0, ScrollBarWidth, picture_.Height()});
    }

    /// The name gives way to the count.
    std::string Label(int slot) const {
        const TItemLists& items = state_.ScanCopy.Items;
        std::string name = UnpackItemName(items, slot);
        const std::string count =
            items.Count(slot) == TItemLists::None ? "" : "/" + IntToStr(items.Count(slot));
        // Letters come off the end of the name until both parts fit. If even the count is too
        // wide, the loop ends with an empty name and the count stays whole.
        const int room = picture_.Width() - Left() - TextIndent;
        while (!name.empty() && state_.PanelFont.Width(name + count) > room) name.pop_back();
        return name + count;
    }

    void DrawRow(int top, const Row& row) {
        const windows::Rect icon{Left(), top, IconWidth, RowHeight - RowGap};
        // Clears the former icon, in case the new one does not cover all of its place.
        picture_.Fill(icon, color::LightGray);
        DrawBitmapAt(picture_, icon, IconName(row.Picture));
        WriteText(Left() + TextIndent, top, SlotTitle(row.Slot), color::Black);
        WriteText(Left() + TextIndent, top + state_.PanelFont.Height(), row.Label, color::Black);
    }

    int firstSlot_, slotCount_;
    std::vector<Row> rows_;
};

}  // namespace

std::unique_ptr<TPanelView> NewItemListView(DisplayState& state, int firstSlot, int slotCount) {
    return std::make_unique<TItemListView>(state, firstSlot, slotCount);
}
