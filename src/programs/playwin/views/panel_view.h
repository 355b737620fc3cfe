// A view draws one aspect of the game into a picture of its own, and redraws only what has changed. Whoever
// uses a view holds the views lock.
#pragma once

#include <memory>

#include "platform/windows/frame.h"
#include "programs/playwin/display_state.h"

enum class ViewKind { Map, Inventory, Equipment, Status, HostInfo, DebugInfo, LastScan, Automap };

class TPanelView {
public:
    explicit TPanelView(DisplayState& state) : state_(state) {}
    virtual ~TPanelView() = default;

    /// The next Update draws it all.
    void Resize(int width, int height);
    virtual void Update() = 0;
    const windows::Surface& Picture() const { return picture_; }

    // Placed within the picture.
    windows::ScrollBar Vertical, Horizontal{.Horizontal = true};

protected:
    static constexpr int ScrollBarWidth = 10, ScrollBarRoom = 15;

    /// Fits the scroll bars to the new, blank picture, and forgets what was drawn.
    virtual void Layout() = 0;
    /// A bar that has nowhere to scroll to goes away.
    static void SetRange(windows::ScrollBar& bar, int max, windows::Rect place);
    /// Blanks a line of the panel font and writes on it.
    void WriteText(int left, int top, std::string_view text, int color);
    /// At its own size, as far as it fits the place.
    void DrawBitmapAt(windows::Surface& target, windows::Rect place, std::string_view name);

    DisplayState& state_;
    windows::Surface picture_;
};

std::unique_ptr<TPanelView> NewMapView(DisplayState& state);
std::unique_ptr<TPanelView> NewItemListView(DisplayState& state, int firstSlot, int slotCount);
/// Of the kind Status, HostInfo or DebugInfo.
std::unique_ptr<TPanelView> NewTextView(DisplayState& state, ViewKind kind);
/// Of the kind LastScan or Automap.
std::unique_ptr<TPanelView> NewGridView(DisplayState& state, ViewKind kind);

std::unique_ptr<TPanelView> NewView(DisplayState& state, ViewKind kind);
