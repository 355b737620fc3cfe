/*
 * Keeps the console as a ring of rows, a queue of keys and a picture. Output changes only the
 * cells; Show passes control to the host, which serves the windows, and looking for a key or
 * waiting goes through Show as well. PaintConsole compares the cells with those last painted and
 * draws just the differences.
 */
#include "programs/playwin/text_console.h"

#include <algorithm>

#include "common/colors.h"
#include "platform/os/process.h"
#include "platform/windows/desktop.h"

namespace {

/// Long output is shown as it goes, but not more often than an eye can follow.
constexpr os::Milliseconds ShowInterval{30};
constexpr int CursorHeight = 2;

}  // namespace

void TextConsole::Write(std::string_view text) {
    for (const char character : text) Put(character);
    // Output that comes within the interval stays in the cells until a later Write, a look for a
    // key or a wait shows it.
    if (os::Monotonic() - lastShown_ >= ShowInterval) Show();
}

void TextConsole::Put(char character) {
    if (static_cast<unsigned char>(character) >= ' ') {
        cells_[IndexOf(cursor_.X, cursor_.Y)] = {character, attribute_};
        // A character in column 80 moves the cursor to the next row at once, so a line feed
        // straight after it leaves an empty row.
        if (++cursor_.X > ConsoleColumns) NewLine();
    } else if (character == '\r') {
        cursor_.X = 1;
    } else if (character == '\n') {
        NewLine();
    } else if (character == '\b' && cursor_.X > 1) {
        // The cell keeps its colours. In column 1 a backspace does nothing, and the row above is
        // not touched.
        cells_[IndexOf(--cursor_.X, cursor_.Y)].Glyph = ' ';
    } else if (character == '\a') {
        windows::Beep();
    }
}

void TextConsole::NewLine() {
    cursor_.X = 1;
    if (cursor_.Y < ConsoleRows) {
        ++cursor_.Y;
        return;
    }
    // No cells are moved. When topRow_ goes from 0 to 1, the storage of the old top row becomes
    // row 25, which must then be blanked.
    topRow_ = (topRow_ + 1) % ConsoleRows;
    Blank(1, ConsoleRows, color::LightGray);
}

void TextConsole::Blank(int fromX, int y, std::uint8_t attribute) {
    for (int x = fromX; x <= ConsoleColumns; ++x) cells_[IndexOf(x, y)] = {' ', attribute};
}

void TextConsole::GotoXY(int x, int y) {
    cursor_ = {std::clamp(x, 1, ConsoleColumns), std::clamp(y, 1, ConsoleRows)};
}

void TextConsole::ClrScr() {
    cells_.fill({' ', attribute_});
    cursor_ = {};
}

void TextConsole::PutConsoleKey(char key) {
    if (keys_.size() < KeyCapacity) keys_.push_back(key);
}

bool TextConsole::KeyPressed() {
    Show();
    return !keys_.empty();
}

char TextConsole::ReadKey() {
    // Does not block: an empty queue gets one round of serving the windows, and 0 means that there
    // is still no key.
    if (keys_.empty() && !KeyPressed()) return 0;
    const char key = keys_.front();
    keys_.pop_front();
    return key;
}

bool TextConsole::KeyboardClosed() const { return keys_.empty() && !windows::DisplayIsOpen(); }

void TextConsole::Show() {
    host_.Serve();
    lastShown_ = os::Monotonic();
    host_.OfferHalt();
}

void TextConsole::Wait(os::Milliseconds limit, int otherDescriptor) {
    const os::Milliseconds end = os::Monotonic() + limit;
    // Keys that were queued before the wait do not end it. The windows are served at least once,
    // even with a limit of zero.
    const std::size_t waiting = keys_.size();
    while (true) {
        KeyPressed();
        const os::Milliseconds left = end - os::Monotonic();
        if (keys_.size() > waiting || left.count() <= 0 || os::StopRequested()) return;
        if (windows::WaitForMessages(left, otherDescriptor)) return;
    }
}

void TextConsole::SetFont(windows::Font font) {
    font_ = std::move(font);
    picture_ = windows::Surface(ConsoleColumns * font_.Width(" "), ConsoleRows * font_.Height());
    // The new picture is still empty, so all 2000 cells must count as unpainted.
    painted_.fill(std::nullopt);
}

bool TextConsole::PaintConsole() {
    bool changed = false;
    auto painted = painted_.begin();
    for (int y = 1; y <= ConsoleRows; ++y) {
        for (int x = 1; x <= ConsoleColumns; ++x, ++painted) {
            // The cursor is part of what is compared, so moving it repaints the cell it leaves and
            // the one it enters.
            const PaintedCell cell{At(x, y), x == cursor_.X && y == cursor_.Y};
            if (*painted == cell) continue;
            PaintCell(x, y, cell);
            *painted = cell;
            changed = true;
        }
    }
    return changed;
}

void TextConsole::PaintCell(int x, int y, const PaintedCell& painted) {
    const console::Cell& cell = painted.Cell;
    const int width = picture_.Width() / ConsoleColumns, height = font_.Height();
    const windows::Rect place{(x - 1) * width, (y - 1) * height, width, height};
    // An attribute of 0x1E gives background 1 here and text colour 14 below.
    picture_.Fill(place, cell.Attribute >> 4);
    if (cell.Glyph != ' ') font_.Draw(picture_, place, {&cell.Glyph, 1}, cell.Attribute & 0x0F);
    if (painted.HasCursor) {
        picture_.Fill({place.X, place.Bottom() - CursorHeight, width, CursorHeight}, color::LightGray);
    }
}
