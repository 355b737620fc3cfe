// A top-level window that shows a surface, with a menu bar above it and scroll bars on it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/windows/surface.h"
#include "platform/windows/templates.h"

namespace windows {

constexpr int MenuBarHeight = 24;
// What a window manager is taken to add to a frame; it does not tell before the frame is on the screen.
constexpr int BorderWidth = 4, TitleBarHeight = 28;

struct Key {
    enum class Arrow { None, Up, Down, Left, Right };

    char Character = 0;  // of code page 437; 0 when the key has none
    Arrow Direction = Arrow::None;
};

struct ScrollBar {
    static constexpr int PageStep = 5;

    Rect Place;  // empty: there is no bar
    bool Horizontal = false;
    int Position = 0, Max = 0;
};

class Frame {
public:
    /// Panels and dialogs stay in front of the main frame, and only a panel's size is the user's to change.
    enum class Kind { Main, Panel, Dialog };

    Frame(Kind kind, std::string_view title, const ColorTable& colors);
    ~Frame();

    /// Not for Shift and its like alone, nor with Alt, which is the menu bar's.
    std::function<void(Key)> OnKey;
    std::function<void(int id)> OnCommand;
    std::function<void()> OnResize;  // the client area is blank again
    std::function<void()> OnClose;   // the frame stays, and must not be destroyed from here

    /// Shows the frame with a client area of that size, where the window manager likes.
    void Show(int width, int height);
    /// The same with the frame's bottom left corner that far from the screen's.
    void ShowAt(int left, int bottom, int width, int height);
    void TakeFocus();

    Rect ClientArea() const;
    void Draw(const Surface& picture, int x, int y);
    void SetScrollBar(int id, const ScrollBar& bar, std::function<void(int position)> onScroll);

    /// Before the frame is shown, the first items bring the bar.
    void AddMenuItems(std::span<const MenuItem> items);
    void CheckMenuItem(int id, bool checked);
    /// Marks it as the one choice of its submenu.
    void ChooseMenuItem(int id);

private:
    class Window;
    std::unique_ptr<Window> window_;
};

}  // namespace windows
