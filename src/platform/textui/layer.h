// Something that lies over the desktop and takes all input until it is finished: a dialog, an open menu.
#pragma once

#include "platform/textui/canvas.h"
#include "platform/textui/input.h"

namespace ui {

/// Positions are those of the screen.
class Layer {
public:
    Layer() = default;
    Layer(const Layer&) = delete;
    virtual ~Layer() = default;

    virtual void Paint(Canvas screen) const = 0;
    /// A key that it does not use may still be a shortcut of the status line.
    virtual bool OnKey(Key key) = 0;
    virtual void OnMouse(const Mouse&) {}
    /// Told where the desktop is before it is first drawn, and whenever that changes.
    virtual void Fit(Rect /*desktop*/) {}
    virtual int HelpTopic() const { return 0; }
    /// The status line is out of use meanwhile, and the layer may draw over it.
    virtual bool HidesStatusLine() const { return false; }

    bool Finished = false;
};

}  // namespace ui
