#include "platform/textui/window.h"

#include "platform/textui/button.h"
#include "platform/textui/label.h"

namespace ui {
namespace {

constexpr int SmallestWidth = 16, SmallestHeight = 5;
constexpr Rect CloseIcon{2, 0, 3, 1};

}  // namespace

void Window::Focus(Widget& widget) {
    if (!widget.Visible || !widget.TakesFocus()) return;
    if (focused_) focused_->Focused = false;
    focused_ = &widget;
    widget.Focused = true;
    widget.OnFocus();
}

void Window::MoveFocus(int step) {
    const int count = widgets_.size();
    int at = std::ranges::find(widgets_, focused_, &std::unique_ptr<Widget>::get) - widgets_.begin();
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        if (widgets_[at]->Visible && widgets_[at]->TakesFocus()) return Focus(*widgets_[at]);
    }
}

void Window::SetBounds(Rect bounds) {
    const Rect desktop = desktop_.value_or(bounds);
    zoomed_ = IsResizable() && bounds == desktop;
    if (IsResizable()) {
        bounds.Width = Confine(bounds.Width, SmallestWidth, desktop.Width);
        bounds.Height = Confine(bounds.Height, SmallestHeight, desktop.Height);
    }
    // A window may hang over the sides and the bottom, but a piece of its title bar stays within reach.
    bounds.X = Confine(bounds.X, desktop.X + SmallestWidth - bounds.Width, desktop.Right() - SmallestWidth);
    bounds.Y = Confine(bounds.Y, desktop.Y, desktop.Bottom() - 1);
    bounds_ = bounds;
    Arrange();
}

void Window::Zoom() {
    if (!IsResizable() || !desktop_) return;
    if (!zoomed_) unzoomed_ = bounds_;
    SetBounds(zoomed_ && unzoomed_.Width > 0 ? unzoomed_ : *desktop_);
}

void Window::Fit(Rect desktop) {
    if (desktop_ == desktop) return;
    const bool stayInPlace = desktop_ && bounds_ != FirstBounds(*desktop_);
    desktop_ = desktop;
    SetBounds(zoomed_ ? desktop : stayInPlace ? bounds_ : FirstBounds(desktop));
}

void Window::Paint(Canvas screen) const {
    screen.HideCursor();
    screen.CastShadow(bounds_);
    Canvas canvas = screen.Part(bounds_);
    canvas.Clear(role_);
    PaintFrame(canvas);
    for (const auto& widget : widgets_) {
        if (widget->Visible) widget->Paint(canvas.Part(widget->Bounds));
    }
}

void Window::PaintFrame(Canvas canvas) const {
    canvas.Frame(role_, Active);
    const std::string title = " " + title_ + " ";
    const int start = std::max((bounds_.Width - static_cast<int>(title.size())) / 2, CloseIcon.Right());
    canvas.Part({start, 0, bounds_.Width - start - 1, 1}).Write({0, 0}, title, role_);
    if (!Active) return;
    canvas.WriteCaption(CloseIcon.Corner(), "[~x~]", role_);
    if (!IsResizable()) return;
    canvas.WriteCaption(ZoomIcon().Corner(), zoomed_ ? "[~-~]" : "[~+~]", role_);
    canvas.WriteAccented({bounds_.Width - 1, bounds_.Height - 1}, "\x04", role_);
}

bool Window::OnKey(Key key) {
    if (focused_ && focused_->OnKey(key)) return true;
    if (key == key::Tab || key == key::ShiftTab) {
        MoveFocus(key == key::Tab ? 1 : -1);
        return true;
    }
    return std::ranges::any_of(widgets_,
                               [&](auto& widget) { return widget->Visible && widget->OnHotKey(key); });
}

void Window::OnMouse(const Mouse& onScreen) {
    const Mouse mouse = onScreen.RelativeTo(bounds_.Corner());
    Widget* receiver = pressed_;
    switch (mouse.What) {
        case Mouse::Action::Press:
            grip_ = Grip::None;
            pressed_ = nullptr;
            if (bounds_.Contains(onScreen.Where) && !PressOnFrame(mouse)) PressOnWidget(mouse);
            return;
        case Mouse::Action::Drag: DragFrame(onScreen.Where); break;
        case Mouse::Action::Release:
            DragFrame(onScreen.Where);
            grip_ = Grip::None;
            pressed_ = nullptr;
            break;
        default: receiver = WidgetAt(mouse.Where);
    }
    if (receiver) receiver->OnMouse(mouse.RelativeTo(receiver->Bounds.Corner()));
}

bool Window::PressOnFrame(const Mouse& mouse) {
    const Point at = mouse.Where;
    if (CloseIcon.Contains(at)) {
        Close();
    } else if (at.Y == 0 && IsResizable() && (mouse.DoubleClick || ZoomIcon().Contains(at))) {
        Zoom();
    } else if (at.Y == 0) {
        grip_ = Grip::Title;
        gripOffset_ = at;
    } else if (IsResizable() && at == Point{bounds_.Width - 1, bounds_.Height - 1}) {
        grip_ = Grip::Corner;
    } else {
        return false;
    }
    return true;
}

void Window::PressOnWidget(const Mouse& mouse) {
    pressed_ = WidgetAt(mouse.Where);
    if (!pressed_) return;
    if (const auto* label = dynamic_cast<Label*>(pressed_); label && label->Subject) Focus(*label->Subject);
    // A click on a button leaves the focus where the user was working.
    if (!pressed_->Focused && !dynamic_cast<Button*>(pressed_)) Focus(*pressed_);
    pressed_->OnMouse(mouse.RelativeTo(pressed_->Bounds.Corner()));
}

void Window::DragFrame(Point to) {
    if (grip_ == Grip::Title) SetBounds(bounds_.MovedBy(to - gripOffset_ - bounds_.Corner()));
    if (grip_ == Grip::Corner) SetBounds({bounds_.X, bounds_.Y, to.X - bounds_.X + 1, to.Y - bounds_.Y + 1});
}

Widget* Window::WidgetAt(Point point) const {
    for (const auto& widget : widgets_) {
        if (widget->Visible && widget->Bounds.Contains(point)) return widget.get();
    }
    return nullptr;
}

}  // namespace ui
