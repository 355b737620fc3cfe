// Keys and mouse actions as widgets see them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console/events.h"
#include "platform/textui/geometry.h"

namespace ui {

/// A character, or a scan code in the high byte.
using Key = int;

namespace key {
constexpr Key Scan(std::uint8_t code) { return code << 8; }
constexpr Key Alt(char letter) { return Scan(console::scan::Alt(letter)); }
constexpr Key F(int n) { return Scan(console::scan::F(n)); }
constexpr Key AltF(int n) { return Scan(console::scan::AltF(n)); }
constexpr Key CtrlF(int n) { return Scan(console::scan::CtrlF(n)); }
constexpr Key Ctrl(char capital) { return capital - 'A' + 1; }

constexpr Key Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = ' ';
constexpr Key ShiftTab = Scan(console::scan::ShiftTab);
constexpr Key Up = Scan(console::scan::Up), Down = Scan(console::scan::Down);
constexpr Key Left = Scan(console::scan::Left), Right = Scan(console::scan::Right);
constexpr Key Home = Scan(console::scan::Home), End = Scan(console::scan::End);
constexpr Key PageUp = Scan(console::scan::PageUp), PageDown = Scan(console::scan::PageDown);
constexpr Key CtrlLeft = Scan(console::scan::CtrlLeft), CtrlRight = Scan(console::scan::CtrlRight);
constexpr Key CtrlPageUp = Scan(console::scan::CtrlPageUp), CtrlPageDown = Scan(console::scan::CtrlPageDown);
constexpr Key Insert = Scan(console::scan::Insert), Delete = Scan(console::scan::Delete);

constexpr bool IsPrintable(Key key) { return key >= ' ' && key <= 0xFF && key != 0x7F; }
}  // namespace key

struct Mouse {
    enum class Action { Press, Drag, Release, WheelUp, WheelDown };

    Action What = Action::Press;
    Point Where;
    bool DoubleClick = false;

    bool IsPress() const { return What == Action::Press; }
    bool IsHeld() const { return What == Action::Press || What == Action::Drag; }
    /// Lines to scroll by; 0 unless the wheel turned.
    int WheelLines() const { return What == Action::WheelUp ? -3 : What == Action::WheelDown ? 3 : 0; }
    Mouse RelativeTo(Point origin) const { return {What, Where - origin, DoubleClick}; }
};

// A caption marks its hot letter with tildes: "E~x~it".

int CaptionWidth(std::string_view caption);
/// The key is Alt with the caption's hot letter.
bool IsAltKeyOf(std::string_view caption, Key key);
/// The key is the caption's hot letter, with or without Alt.
bool IsHotKeyOf(std::string_view caption, Key key);

}  // namespace ui
