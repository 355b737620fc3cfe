// A full-screen program: it owns the terminal, draws menu bar, desktop and status line, and hands out input.
#pragma once

#include <optional>
#include <vector>

#include "platform/os/clock.h"
#include "platform/textui/desktop.h"
#include "platform/textui/menu.h"
#include "platform/textui/status_line.h"

namespace ui {

struct Settings {
    Palette Colors = Palette::Color;
    bool AllRows = false;  // otherwise no more than 25
    os::Milliseconds DoubleClickDelay{440};
    bool ReverseButtons = false;
};

/// The terminal must be open. Commands are numbers that mean nothing to the toolkit.
class Application {
public:
    Application(MenuBar menuBar, StatusLine statusLine);
    Application(const Application&) = delete;
    virtual ~Application();

    /// There is one at a time.
    static Application& Current();

    /// Until Quit. A hang-up or a stop signal quits too, and leaves every open dialog unaccepted.
    void Run();
    void Quit() { quitting_ = true; }
    /// Gives the layer all input until it is finished.
    void RunLayer(Layer& layer);
    void OpenMenu(int menu = 0);

    virtual bool IsEnabled(int command) const = 0;
    virtual void Execute(int command) = 0;

    Desktop& Windows() { return desktop_; }
    bool InDialog() const { return TopDialog() != nullptr; }
    /// The dialog on top, else the desktop's active window, else null.
    Window* ActiveWindow() const { return InDialog() ? TopDialog() : desktop_.ActiveWindow(); }
    int HelpTopic() const { return layers_.back()->HelpTopic(); }

    Settings Options;

private:
    Window* TopDialog() const;
    Rect ScreenBounds() const;
    void FitLayers();
    void Paint();
    std::optional<console::Event> AwaitEvent();
    std::optional<Mouse> MouseOf(const console::Event& event);
    void HandleKey(Key key);
    void HandleMouse(const Mouse& mouse);
    void Offer(std::optional<int> command);

    MenuBar menuBar_;
    StatusLine statusLine_;
    Desktop desktop_;
    std::vector<Layer*> layers_;  // the lowest first
    bool quitting_ = false;

    bool buttonHeld_ = false;
    std::optional<Point> lastClick_;
    os::Milliseconds lastClickTime_{};
};

}  // namespace ui
