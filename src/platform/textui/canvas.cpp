/*
 * Turns drawing in local cells into characters on the console screen. Text, fills and frames all
 * end in the Write that takes an attribute, which shifts by area_ and tests clip_, so the others
 * need no bounds checks. Part gives a child a narrowed copy that draws on the same screen.
 */
#include "platform/textui/canvas.h"

#include <string>

namespace ui {

Canvas::Canvas(console::Screen& screen, Palette palette)
    : screen_(&screen), palette_(palette), area_{0, 0, screen.Columns(), screen.Rows()}, clip_(area_) {}

Canvas Canvas::Part(Rect area) const {
    Canvas part = *this;
    part.area_ = area.MovedBy(area_.Corner());
    // Overlapping with the parent's clip keeps a part from drawing outside its parent, even if its
    // area is larger.
    part.clip_ = clip_.Overlap(part.area_);
    return part;
}

void Canvas::Write(Point at, std::string_view text, std::uint8_t attribute) {
    Point cell = at + area_.Corner();
    for (const char glyph : text) {
        // Cells count from 0, the console from 1. A clipped glyph still takes up its cell, so text
        // begun at X -3 shows from its fourth character.
        if (clip_.Contains(cell)) screen_->Put(cell.X + 1, cell.Y + 1, {glyph, attribute});
        ++cell.X;
    }
}

void Canvas::WriteAccented(Point at, std::string_view text, Role role) {
    Write(at, text, InkOf(role, palette_).Accent);
}

void Canvas::WriteCaption(Point at, std::string_view caption, Role role) {
    const Ink ink = InkOf(role, palette_);
    bool accented = false;
    for (const char glyph : caption) {
        if (glyph == '~') {
            accented = !accented;
            continue;
        }
        Write(at, {&glyph, 1}, accented ? ink.Accent : ink.Plain);
        ++at.X;
    }
}

void Canvas::Fill(Rect area, Role role, char glyph) {
    // A negative width would turn into a huge string size.
    const std::string row(std::max(area.Width, 0), glyph);
    for (int y = area.Y; y < area.Bottom(); ++y) Write({area.X, y}, row, role);
}

void Canvas::Frame(Role role, bool active) {
    // The left, middle and right glyph of the top row, the bottom row, and then the side.
    const std::string_view glyphs = active ? "\xC9\xCD\xBB\xC8\xCD\xBC\xBA" : "\xDA\xC4\xBF\xC0\xC4\xD9\xB3";
    const Ink ink = InkOf(role, palette_);
    const std::uint8_t attribute = active ? ink.Accent : ink.Plain;
    const auto edge = [&](int first) {
        return glyphs[first] + std::string(std::max(Width() - 2, 0), glyphs[first + 1]) + glyphs[first + 2];
    };
    Write({0, 0}, edge(0), attribute);
    Write({0, Height() - 1}, edge(3), attribute);
    for (int y = 1; y < Height() - 1; ++y) {
        for (const int x : {0, Width() - 1}) Write({x, y}, glyphs.substr(6), attribute);
    }
}

void Canvas::CastShadow(Rect area) {
    const Rect shadow = area.MovedBy({2, 1});
    for (int y = shadow.Y; y < shadow.Bottom(); ++y) {
        for (int x = shadow.X; x < shadow.Right(); ++x) {
            if (area.Contains({x, y})) continue;
            // The glyph is read back from the screen and only its colour changes, so whatever lies
            // beneath must be painted first.
            Put({x, y}, screen_->At(area_.X + x + 1, area_.Y + y + 1).Glyph, Role::Shadow);
        }
    }
}

void Canvas::ShowCursor(Point at) {
    const Point cell = at + area_.Corner();
    // A later call overrides an earlier one, and a clipped position hides the cursor.
    screen_->CursorVisible = clip_.Contains(cell);
    if (screen_->CursorVisible) screen_->GotoXY(cell.X + 1, cell.Y + 1);
}

}  // namespace ui
