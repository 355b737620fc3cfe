// Lines of text to read, with scroll bars in its last column and row.
#pragma once

#include <string>
#include <vector>

#include "platform/textui/scroll_bar.h"

namespace ui {

class TextView : public Widget {
public:
    TextView(Rect bounds, Role role);

    /// Scrolls back to the start.
    void SetLines(std::vector<std::string> lines);
    void SetBounds(Rect bounds);

    void Paint(Canvas canvas) const override;
    bool TakesFocus() const override { return true; }
    bool OnKey(Key key) override;
    void OnMouse(const Mouse& mouse) override;

private:
    Rect TextArea() const { return {0, 0, Bounds.Width - 1, Bounds.Height - 1}; }

    Role role_;
    std::vector<std::string> lines_;
    int widest_ = 0;
    ScrollBar across_{{}, ScrollBar::Direction::Horizontal}, down_{{}, ScrollBar::Direction::Vertical};
};

}  // namespace ui
