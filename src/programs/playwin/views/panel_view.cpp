#include "programs/playwin/views/panel_view.h"

#include "common/colors.h"

void TPanelView::Resize(int width, int height) {
    picture_ = windows::Surface(width, height, color::LightGray);
    Layout();
}

void TPanelView::SetRange(windows::ScrollBar& bar, int max, windows::Rect place) {
    bar.Max = std::max(max, 0);
    bar.Position = std::min(bar.Position, bar.Max);
    bar.Place = bar.Max > 0 ? place : windows::Rect{};
}

void TPanelView::WriteText(int left, int top, std::string_view text, int color) {
    const windows::Font& font = state_.PanelFont;
    const windows::Rect line{left, top, picture_.Width() - left, font.Height()};
    picture_.Fill(line, color::LightGray);
    // Bright colours would be lost on the grey without an outline.
    for (int i = 0; i < 9 && color != color::Black; ++i) {
        const windows::Rect moved{left + i % 3, top + i / 3 - 1, line.Width, line.Height};
        font.Draw(picture_, moved, text, color::Black);
    }
    font.Draw(picture_, {left + (color != color::Black), top, line.Width, line.Height}, text, color);
}

std::unique_ptr<TPanelView> NewView(DisplayState& state, ViewKind kind) {
    switch (kind) {
        case ViewKind::Map: return NewMapView(state);
        case ViewKind::Inventory: return NewItemListView(state, 1, InventorySize);
        case ViewKind::Equipment:
            return NewItemListView(state, InventorySize + 1, PossessionSlots - InventorySize);
        case ViewKind::LastScan:
        case ViewKind::Automap: return NewGridView(state, kind);
        default: return NewTextView(state, kind);
    }
}
