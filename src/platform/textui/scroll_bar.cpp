#include "platform/textui/scroll_bar.h"

#include <cstdint>

namespace ui {

void ScrollBar::SetRange(int maximum, int page) {
    maximum_ = std::max(maximum, 0);
    page_ = std::max(page, 1);
    SetValue(value_);
}

void ScrollBar::Paint(Canvas canvas) const {
    canvas.Clear(Role::ScrollBar, glyph::LightShade);
    canvas.Put(CellAt(0), IsVertical() ? glyph::ArrowUp : glyph::ArrowLeft, Role::ScrollBar);
    canvas.Put(CellAt(Length() - 1), IsVertical() ? glyph::ArrowDown : glyph::ArrowRight, Role::ScrollBar);
    if (maximum_ > 0) canvas.WriteAccented(CellAt(Thumb()), {&glyph::Block, 1}, Role::ScrollBar);
    if (Focused) canvas.ShowCursor(CellAt(Thumb()));
}

bool ScrollBar::OnKey(Key key) {
    const bool vertical = IsVertical();
    if (key == (vertical ? key::Up : key::Left)) {
        SetValue(value_ - 1);
    } else if (key == (vertical ? key::Down : key::Right)) {
        SetValue(value_ + 1);
    } else if (key == (vertical ? key::PageUp : key::CtrlLeft)) {
        SetValue(value_ - page_);
    } else if (key == (vertical ? key::PageDown : key::CtrlRight)) {
        SetValue(value_ + page_);
    } else if (key == key::Home || key == key::CtrlPageUp) {
        SetValue(0);
    } else if (key == key::End || key == key::CtrlPageDown) {
        SetValue(maximum_);
    } else {
        return false;
    }
    return true;
}

void ScrollBar::OnMouse(const Mouse& mouse) {
    const int offset = IsVertical() ? mouse.Where.Y : mouse.Where.X;
    if (mouse.IsPress()) {
        draggingThumb_ = offset == Thumb();
        const int step = offset == 0 || offset == Length() - 1 ? 1 : page_;
        if (!draggingThumb_) SetValue(offset < Thumb() ? value_ - step : value_ + step);
    } else if (mouse.What == Mouse::Action::Drag && draggingThumb_) {
        SetValue(std::int64_t{maximum_} * Confine(offset - 1, 0, Travel()) / Travel());
    }
}

bool ScrollBar::Claim(const Mouse& mouse) {
    if (mouse.WheelLines() != 0) return false;
    if (mouse.IsPress()) claimed_ = Bounds.Contains(mouse.Where);
    if (claimed_) OnMouse(mouse.RelativeTo(Bounds.Corner()));
    return claimed_;
}

int ScrollBar::Thumb() const {
    return 1 + (maximum_ == 0 ? 0 : (std::int64_t{value_} * Travel() + maximum_ / 2) / maximum_);
}

}  // namespace ui
