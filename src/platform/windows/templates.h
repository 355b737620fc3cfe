// What a program finds in its loadable libraries: menus and dialogs as data, and classes of controls.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/windows/font.h"
#include "platform/windows/surface.h"

namespace windows {

struct MenuItem {
    int Parent;  // the submenu that holds it; 0 for the bar itself
    int Id;
    std::string_view Text;  // "~" marks the mnemonic
    bool IsSubmenu = false;
};

struct MenuTemplate {
    int Id;
    std::span<const MenuItem> Items;
};

/// A dialog of one control. Its places are in dialog units, from the bottom left corner of what holds them.
struct DialogTemplate {
    static constexpr int UnitWidth = 3, UnitHeight = 2;  // in pixels

    int Id;
    std::string_view Title;
    Rect Place;
    std::string_view ControlClass;
    int ControlId;
    Rect ControlPlace;
};

/// Exported under the name "Resources".
struct ResourceTable {
    std::span<const MenuTemplate> Menus;
    std::span<const DialogTemplate> Dialogs;
};

/// The sixteen colours of dialogs and their controls.
constexpr ColorTable DialogColors{0xFFFFFF, 0x2850E0, 0xE02820, 0xE060C0, 0x40D040, 0x40D0D0,
                                  0xF0D020, 0x000000, 0x707070, 0x102080, 0x801010, 0x801060,
                                  0x188030, 0x107070, 0x806020, 0xCCCCCC};

namespace dialog_color {
constexpr Pixel White = 0, Blue = 1, Red = 2, Yellow = 6, Black = 7, DarkGray = 8, DarkGreen = 12,
                PaleGray = 15;
}

class Control {
public:
    virtual ~Control() = default;
    virtual void Send(int message, std::int32_t first, std::int32_t second) = 0;
    /// Covers the whole surface.
    virtual void Draw(Surface& surface, const Font& font) const = 0;
};

/// Exported under the name of the class.
struct ControlClass {
    std::unique_ptr<Control> (*Create)();
};

}  // namespace windows
