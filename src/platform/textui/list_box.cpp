#include "platform/textui/list_box.h"

namespace ui {

ListBox::ListBox(Rect bounds, int count, std::function<std::string(int)> textOf)
    : Widget(bounds),
      count_(count),
      textOf_(std::move(textOf)),
      bar_({bounds.Width - 1, 0, 1, bounds.Height}, ScrollBar::Direction::Vertical) {
    bar_.SetRange(count - 1, bounds.Height);
}

void ListBox::MoveTo(int item) {
    item = Confine(item, 0, count_ - 1);
    if (item != current_ && MayMoveTo(item)) current_ = item;
    bar_.SetValue(current_);
    firstShown_ = Confine(firstShown_, current_ - Bounds.Height + 1, current_);
}

void ListBox::Paint(Canvas canvas) const {
    canvas.Clear(Role::Choice);
    for (int y = 0; y < Bounds.Height && firstShown_ + y < count_; ++y) {
        const bool current = firstShown_ + y == current_;
        const Role role = !current ? Role::Choice : Focused ? Role::ChoiceFocused : Role::ChoiceCurrent;
        canvas.Fill({0, y, Bounds.Width, 1}, role);
        if (current) canvas.Put({0, y}, glyph::ArrowRight, role);
        canvas.Write({1, y}, textOf_(firstShown_ + y), role);
    }
    bar_.Paint(canvas.Part(bar_.Bounds));
}

bool ListBox::OnKey(Key key) {
    if (!bar_.OnKey(key)) return false;
    MoveTo(bar_.Value());
    return true;
}

void ListBox::OnMouse(const Mouse& mouse) {
    if (bar_.Claim(mouse)) return MoveTo(bar_.Value());
    MoveTo(mouse.IsHeld() ? firstShown_ + mouse.Where.Y : current_ + mouse.WheelLines());
    if (mouse.DoubleClick) OnDoubleClick();
}

}  // namespace ui
