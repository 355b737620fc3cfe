/*
 * Runs a window as a modal question: Run waits in RunLayer until the dialog is finished, and only
 * Accept can make its answer true.
 */
#include "platform/textui/dialog.h"

#include "platform/textui/application.h"

namespace ui {

bool Dialog::Run() {
    accepted_ = false;
    Application::Current().RunLayer(*this);
    return accepted_;
}

void Dialog::Accept() { accepted_ = Finished = MayAccept(); }

Button& Dialog::AddButton(Point at, int width, std::string caption, std::function<void()> action) {
    return Add<Button>({at.X, at.Y, width, 2}, std::move(caption), std::move(action));
}

void Dialog::AddDefaultButton(Point at, int width, std::string caption) {
    default_ = &AddButton(at, width, std::move(caption), [this] { Accept(); });
    default_->IsDefault = true;
}

void Dialog::AddCancelButton(Point at, int width, std::string caption) {
    AddButton(at, width, std::move(caption), [this] { Cancel(); });
}

bool Dialog::OnKey(Key key) {
    // The window has the first chance at a key, so Enter reaches the default button only if
    // Window::OnKey did not use it.
    if (Window::OnKey(key)) return true;
    switch (key) {
        case key::Escape: Close(); break;
        case key::Enter: default_ ? default_->Press() : MoveFocus(1); break;
        case key::Down:
        case key::Right: MoveFocus(1); break;
        case key::Up:
        case key::Left: MoveFocus(-1); break;
        default: return false;
    }
    return true;
}

Rect Dialog::FirstBounds(Rect desktop) const {
    // A dialog of 40 by 10 on a desktop of 80 by 23 moves in by 20 and 6. One that is too large
    // starts at the desktop's corner.
    const Point margin{std::max(desktop.Width - width_, 0) / 2, std::max(desktop.Height - height_, 0) / 2};
    return Rect{desktop.X, desktop.Y, width_, height_}.MovedBy(margin);
}

}  // namespace ui
