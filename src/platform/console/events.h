// What a terminal reports: keys as a PC keyboard numbers them, the mouse, and a change of size.
#pragma once

#include <cstdint>

#include "platform/console/screen.h"

namespace console {

/// Scan codes of the keys that have no character.
namespace scan {
constexpr std::uint8_t ShiftTab = 0x0F;
constexpr std::uint8_t Home = 0x47, Up = 0x48, PageUp = 0x49, Left = 0x4B, Right = 0x4D;
constexpr std::uint8_t End = 0x4F, Down = 0x50, PageDown = 0x51, Insert = 0x52, Delete = 0x53;
constexpr std::uint8_t CtrlLeft = 0x73, CtrlRight = 0x74, CtrlEnd = 0x75, CtrlPageDown = 0x76;
constexpr std::uint8_t CtrlHome = 0x77, CtrlPageUp = 0x84;

// Function keys 1 to 10.
constexpr std::uint8_t F(int n) { return 0x3A + n; }
constexpr std::uint8_t ShiftF(int n) { return 0x53 + n; }
constexpr std::uint8_t CtrlF(int n) { return 0x5D + n; }
constexpr std::uint8_t AltF(int n) { return 0x67 + n; }

/// Alt with a letter (of either case) or a digit; 0 for any other character.
constexpr std::uint8_t Alt(char key) {
    struct KeyRow {
        std::string_view Keys;
        int FirstCode;
    };
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    for (const KeyRow row :
         {KeyRow{"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}, {"1234567890", 0x78}}) {
        if (const auto at = row.Keys.find(key); at != std::string_view::npos) return row.FirstCode + at;
    }
    return 0;
}
}  // namespace scan

struct Event {
    enum class Type { Key, MouseDown, MouseMove, MouseUp, WheelUp, WheelDown, Resize };

    Type What = Type::Key;
    char Character = 0;     // Enter is 13, backspace 8, Esc 27; 0 for a key with a scan code
    std::uint8_t Scan = 0;  // only when Character is 0
    Point Where;            // of the mouse
    bool RightButton = false;
};

}  // namespace console
