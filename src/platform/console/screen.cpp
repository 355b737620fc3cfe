/*
 * Acts as a teletype on an array of cells. The cursor and the window's corners are kept as
 * whole-screen positions; GotoXY and Where convert from and to positions in the window. Window and
 * GotoXY ignore what does not fit, which keeps the cursor within the window, so line feeds and
 * clearing index cells without a check.
 */
#include "platform/console/screen.h"

#include <algorithm>

namespace console {

Screen::Screen(int columns, int rows)
    : columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cells_(columns_ * rows_),
      last_{columns_, rows_} {}

Cell Screen::At(int x, int y) const { return Holds(x, y) ? cells_[Index(x, y)] : Cell{}; }

void Screen::Put(int x, int y, Cell cell) {
    if (Holds(x, y)) cells_[Index(x, y)] = cell;
}

std::string Screen::RowText(int y) const {
    std::string text;
    for (int x = 1; x <= columns_; ++x) text += At(x, y).Glyph;
    // For a row of blanks the search gives npos, and npos + 1 is 0, so all of it goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void Screen::Window(int left, int top, int right, int bottom) {
    if (!Holds(left, top) || !Holds(right, bottom) || left > right || top > bottom) return;
    cursor_ = first_ = {left, top};
    last_ = {right, bottom};
}

void Screen::GotoXY(int x, int y) {
    // In a window that begins at column 11, x 5 is column 15.
    const Point target{first_.X + x - 1, first_.Y + y - 1};
    if (x >= 1 && y >= 1 && target.X <= last_.X && target.Y <= last_.Y) cursor_ = target;
}

void Screen::Write(std::string_view text) {
    for (const char character : text) {
        switch (character) {
            case '\a': break;
            case '\b': cursor_.X = std::max(cursor_.X - 1, first_.X); break;
            case '\r': cursor_.X = first_.X; break;
            case '\n': LineFeed(); break;
            default:
                Put(cursor_.X, cursor_.Y, {character, Attribute});
                // Wraps at once, so a character in the window's last cell scrolls it.
                if (++cursor_.X > last_.X) {
                    cursor_.X = first_.X;
                    LineFeed();
                }
        }
    }
}

void Screen::ClrEol() { ClearRow(cursor_.Y, cursor_.X); }

void Screen::ClrScr() {
    for (int y = first_.Y; y <= last_.Y; ++y) ClearRow(y, first_.X);
    cursor_ = first_;
}

void Screen::LineFeed() {
    if (cursor_.Y < last_.Y) {
        ++cursor_.Y;
        return;
    }
    for (int y = first_.Y; y < last_.Y; ++y) {
        // Copies the window's columns alone, so that text beside the window stays put.
        std::copy_n(&cells_[Index(first_.X, y + 1)], last_.X - first_.X + 1, &cells_[Index(first_.X, y)]);
    }
    ClearRow(last_.Y, first_.X);
}

void Screen::ClearRow(int y, int fromX) {
    std::fill_n(&cells_[Index(fromX, y)], last_.X - fromX + 1, Cell{' ', Attribute});
}

}  // namespace console
