// An X server of a test's own, used as a player would use his screen, keyboard and mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/surface.h"

/// 0xRRGGBB, row by row.
using ScreenPixels = std::vector<std::uint32_t>;

/// It is the DISPLAY of the programs that the test starts.
class VirtualScreen {
public:
    VirtualScreen(int width, int height);
    ~VirtualScreen();

    /// The place of the visible window of that title. Open menus have the empty one.
    std::optional<windows::Rect> Find(const std::string& title) const;
    /// Fails the test when it does not come.
    windows::Rect Await(const std::string& title) const;
    ScreenPixels Pixels(windows::Rect area) const;

    /// Runs xdotool with these words: "key alt+f a", "mousemove 5 5 click 1".
    void Do(const std::string& actions) const;
    /// Asks the window to close, as a window manager does.
    void Close(const std::string& title) const;

    /// Ends the server under its clients.
    void Crash();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Waits for the condition, as patiently as a session does.
bool Eventually(const std::function<bool()>& condition);
