// A grid of coloured code-page-437 cells in memory, with a cursor and a scrolling window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace console {

/// The screen that every program may count on.
constexpr int StandardColumns = 80, StandardRows = 25;

struct Cell {
    char Glyph = ' ';
    std::uint8_t Attribute = 7;  // bits 0-3 text colour, 4-6 background, 7 blink

    bool operator==(const Cell&) const = default;
};

struct Point {
    int X = 1, Y = 1;
};

class Screen {
public:
    explicit Screen(int columns = StandardColumns, int rows = StandardRows);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // Whole-screen positions. Cells outside the screen read as blank and ignore writes.
    Cell At(int x, int y) const;
    void Put(int x, int y, Cell cell);
    Point Cursor() const { return cursor_; }
    /// A row without its trailing blanks.
    std::string RowText(int y) const;

    // Teletype output, at positions within the window. A window or position that does not fit is ignored.
    void Window(int left, int top, int right, int bottom);
    void GotoXY(int x, int y);
    Point Where() const { return {cursor_.X - first_.X + 1, cursor_.Y - first_.Y + 1}; }
    void Write(std::string_view text);
    void ClrEol();
    void ClrScr();

    std::uint8_t Attribute = 7;  // of what is written next
    bool CursorVisible = true;

private:
    bool Holds(int x, int y) const { return x >= 1 && x <= columns_ && y >= 1 && y <= rows_; }
    int Index(int x, int y) const { return (y - 1) * columns_ + x - 1; }
    void LineFeed();
    void ClearRow(int y, int fromX);

    int columns_, rows_;
    std::vector<Cell> cells_;
    Point first_, last_;  // the window's corners
    Point cursor_;
};

}  // namespace console
