// A window of fixed size that holds the user until it is accepted or cancelled.
#pragma once

#include <functional>

#include "platform/textui/button.h"
#include "platform/textui/window.h"

namespace ui {

/// It opens in the middle of the desktop.
class Dialog : public Window {
public:
    Dialog(std::string title, int width, int height, int helpTopic = 0)
        : Window(std::move(title), Role::Dialog, Sizing::Fixed, helpTopic), width_(width), height_(height) {}

    /// Tells whether it was accepted.
    bool Run();
    void Accept();
    void Cancel() { Finished = true; }

    Button& AddButton(Point at, int width, std::string caption, std::function<void()> action);
    /// One that accepts, and that Enter presses.
    void AddDefaultButton(Point at, int width, std::string caption);
    void AddCancelButton(Point at, int width, std::string caption);

    bool OnKey(Key key) override;

    /// Asked on accepting; false keeps the dialog open.
    std::function<bool()> MayAccept = [] { return true; };

protected:
    Rect FirstBounds(Rect desktop) const override;

private:
    int width_, height_;
    Button* default_ = nullptr;
    bool accepted_ = false;
};

}  // namespace ui
