/*
 * Holds what the panels share and picks the concrete view for a kind. A resize replaces the
 * picture before it calls Layout, so a layout measures and writes on the new, blank one.
 */
#include "programs/playwin/views/panel_view.h"

#include "common/colors.h"

void TPanelView::Resize(int width, int height) {
    picture_ = windows::Surface(width, height, color::LightGray);
    Layout();
}

void TPanelView::SetRange(windows::ScrollBar& bar, int max, windows::Rect place) {
    bar.Max = std::max(max, 0);
    // With a position of 55 and a new max of 40 the bar moves back to 40. A max of zero or less
    // leaves an empty place.
    bar.Position = std::min(bar.Position, bar.Max);
    bar.Place = bar.Max > 0 ? place : windows::Rect{};
}

void TPanelView::WriteText(int left, int top, std::string_view text, int color) {
    const windows::Font& font = state_.PanelFont;
    const windows::Rect line{left, top, picture_.Width() - left, font.Height()};
    picture_.Fill(line, color::LightGray);
    font.Draw(picture_, line, text, color);
}

void TPanelView::DrawBitmapAt(windows::Surface& target, windows::Rect place, std::string_view name) {
    target.Copy(state_.Bitmaps.GetCachedBitmap(name), place);
}

std::unique_ptr<TPanelView> NewView(DisplayState& state, ViewKind kind) {
    switch (kind) {
        case ViewKind::Map: return NewMapView(state);
        case ViewKind::Inventory: return NewItemListView(state, 1, InventorySize);
        case ViewKind::Equipment:
            // Equipment slots follow the inventory slots directly, so the two lists never show the
            // same slot.
            return NewItemListView(state, InventorySize + 1, PossessionSlots - InventorySize);
        case ViewKind::LastScan:
        case ViewKind::Automap: return NewGridView(state, kind);
        default: return NewTextView(state, kind);
    }
}
