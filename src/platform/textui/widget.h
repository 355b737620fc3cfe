// What a window holds: something that draws itself and may answer keys and the mouse.
#pragma once

#include "platform/textui/canvas.h"
#include "platform/textui/input.h"

namespace ui {

class Widget {
public:
    explicit Widget(Rect bounds) : Bounds(bounds) {}
    Widget(const Widget&) = delete;
    virtual ~Widget() = default;

    virtual void Paint(Canvas canvas) const = 0;

    virtual bool TakesFocus() const { return false; }
    virtual void OnFocus() {}
    /// A key while it has the focus; tells whether it was used.
    virtual bool OnKey(Key) { return false; }
    /// A key that the focused widget had no use for.
    virtual bool OnHotKey(Key) { return false; }
    /// Relative to its own corner. After a press, the drags and the release follow wherever they happen.
    virtual void OnMouse(const Mouse&) {}

    Rect Bounds;  // relative to the window's corner
    bool Visible = true;
    bool Focused = false;  // kept by the window
};

}  // namespace ui
