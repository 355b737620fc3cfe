// The colours of everything that the toolkit draws, for colour and for black-and-white screens.
#pragma once

#include <cstdint>

namespace ui {

enum class Palette { Color, BlackAndWhite };

enum class Role {
    Desktop,
    Shadow,
    Bar,  // menus and the status line
    BarDisabled,
    BarSelected,
    Dialog,
    FocusedLabel,
    Document,  // a window of text
    Help,
    Field,
    FieldSelected,
    Choice,  // clusters and lists
    ChoiceCurrent,
    ChoiceFocused,
    Button,
    ButtonFocused,
    ButtonShadow,
    ScrollBar,
};

/// Two screen attributes.
struct Ink {
    std::uint8_t Plain;
    std::uint8_t Accent;  // of hot letters, icons and the active frame
};

Ink InkOf(Role role, Palette palette);

}  // namespace ui
