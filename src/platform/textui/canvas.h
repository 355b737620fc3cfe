// A clipped part of the screen to draw on, with its own origin.
#pragma once

#include <string_view>

#include "platform/console/screen.h"
#include "platform/textui/geometry.h"
#include "platform/textui/palette.h"

namespace ui {

namespace glyph {
constexpr char ArrowRight = '\x10', ArrowLeft = '\x11', ArrowUp = '\x1E', ArrowDown = '\x1F';
constexpr char LightShade = '\xB0', Block = '\xDB', LowerHalf = '\xDC', UpperHalf = '\xDF';
constexpr char Horizontal = '\xC4';
}  // namespace glyph

class Canvas {
public:
    Canvas(console::Screen& screen, Palette palette);

    Canvas Part(Rect area) const;
    int Width() const { return area_.Width; }
    int Height() const { return area_.Height; }

    /// In a screen attribute of the caller's choice, whatever the palette.
    void Write(Point at, std::string_view text, std::uint8_t attribute);
    void Write(Point at, std::string_view text, Role role) { Write(at, text, InkOf(role, palette_).Plain); }
    void WriteAccented(Point at, std::string_view text, Role role);
    /// What stands between tildes is accented.
    void WriteCaption(Point at, std::string_view caption, Role role);
    void Put(Point at, char glyph, Role role) { Write(at, {&glyph, 1}, role); }
    void Fill(Rect area, Role role, char glyph = ' ');
    void Clear(Role role, char glyph = ' ') { Fill({0, 0, Width(), Height()}, role, glyph); }

    /// A line round the canvas's edge; an active one is double and accented.
    void Frame(Role role, bool active);
    /// Darkens what lies to the right of the area and below it.
    void CastShadow(Rect area);

    void ShowCursor(Point at);
    void HideCursor() { screen_->CursorVisible = false; }

private:
    console::Screen* screen_;
    Palette palette_;
    Rect area_, clip_;  // on the screen
};

}  // namespace ui
