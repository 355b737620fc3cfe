// The menu bar in the top row and the menus that drop from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/textui/layer.h"

namespace ui {

/// A command, a submenu, or with no caption a separator line.
struct MenuItem {
    std::string Caption{};
    int Command = 0;
    int HelpTopic = 0;           // 0: that of the menu it is in
    std::string ShortcutName{};  // only shown
    std::vector<MenuItem> Items{};
};

MenuItem Submenu(std::string caption, int helpTopic, std::vector<MenuItem> items);

class MenuBar {
public:
    /// Each is a submenu.
    explicit MenuBar(std::vector<MenuItem> menus) : menus_(std::move(menus)) {}

    void Paint(Canvas screen) const;
    std::optional<int> MenuOfKey(Key key) const;
    std::optional<int> MenuAt(Point point) const;
    /// Drops a menu and lets the user roam; gives the command that he chose.
    std::optional<int> Choose(int menu) const;

private:
    class Browser;

    Rect TitleBounds(int menu) const;

    std::vector<MenuItem> menus_;
};

}  // namespace ui
