// A push button.
#pragma once

#include <functional>
#include <string>

#include "platform/textui/widget.h"

namespace ui {

/// With two rows it stands out by a margin and a shadow; with one it is flat.
class Button : public Widget {
public:
    Button(Rect bounds, std::string caption, std::function<void()> action)
        : Widget(bounds), caption_(std::move(caption)), action_(std::move(action)) {}

    void Press() { action_(); }

    void Paint(Canvas canvas) const override;
    bool TakesFocus() const override { return true; }
    bool OnKey(Key key) override;
    bool OnHotKey(Key key) override;
    void OnMouse(const Mouse& mouse) override;

    /// Enter presses it wherever the focus is, unless that is on another button.
    bool IsDefault = false;

private:
    std::string caption_;
    std::function<void()> action_;
    bool held_ = false;
};

}  // namespace ui
