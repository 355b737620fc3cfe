/*
 * Replays terminal output on a grid of 80 x 25 glyphs and returns the grid as text. Feed passes
 * each piece to Character or Sequence, which act on it and return the bytes it took. Printing,
 * line feeds and commands share the cursor and the scrolling region from top_ to bottom_. Between
 * pieces every row is exactly 80 glyphs long, which Put relies on when it indexes.
 */
#include "tests/support/terminal_picture.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "common/strings.h"
#include "platform/console/code_page.h"

namespace {

constexpr int Columns = 80, Rows = 25;

class Terminal {
public:
    void Feed(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t used = bytes[0] == '\033' ? Sequence(bytes) : Character(bytes);
            bytes.remove_prefix(std::min(used, bytes.size()));
        }
    }

    std::string Picture() const {
        std::string picture;
        for (const std::string& row : rows_) picture.append(TrimRight(row)).append("\n");
        return picture;
    }

private:
    std::size_t Character(std::string_view bytes) {
        // The leading one bits of the first byte give the length in UTF-8: 0xE2 is 11100010, so 3
        // bytes; ASCII has none and counts as 1.
        const std::size_t length = std::max(1, std::countl_one(static_cast<unsigned char>(bytes[0])));
        switch (bytes[0]) {
            case '\a': break;
            case '\b': MoveTo(x_ - 1, y_); break;
            // To the next multiple of 8: from column 10 to 16.
            case '\t': MoveTo(x_ / 8 * 8 + 8, y_); break;
            case '\r': x_ = 0; break;
            case '\n': LineFeed(); break;
            default: Put(console::FromUtf8(bytes.substr(0, length)).value_or("?")[0]);
        }
        return length;
    }

    std::size_t Sequence(std::string_view bytes) {
        if (bytes.starts_with("\033(") || bytes.starts_with("\033)")) return 3;
        if (bytes.starts_with("\033M")) y_ == top_ ? Scroll(top_, -1) : MoveTo(x_, y_ - 1);
        if (!bytes.starts_with("\033[")) return 2;
        const std::size_t end = bytes.find_first_not_of("0123456789;?>! ", 2);
        // A sequence cut off by the end of the input is dropped.
        if (end == std::string_view::npos) return bytes.size();
        const auto numbers = Split(bytes.substr(2, end - 2), ';');
        Command(bytes[end], StrToLong(numbers[0]), numbers.size() > 1 ? StrToLong(numbers[1]) : 0);
        return end + 1;
    }

    void Command(char letter, int first, int second) {
        // Counts and positions left at 0 mean 1, while K and J need the 0 itself.
        const int n = std::max(first, 1);
        // After a glyph in the last column x_ is 80, which is outside the row.
        const int x = std::min(x_, Columns - 1);
        std::string& row = rows_[y_];
        switch (letter) {
            case 'A': return MoveTo(x, y_ - n);
            case 'B': return MoveTo(x, y_ + n);
            case 'C': return MoveTo(x + n, y_);
            case 'D': return MoveTo(x - n, y_);
            case 'G': return MoveTo(n - 1, y_);
            case 'd': return MoveTo(x, n - 1);
            // "5;10H" goes to x 9, y 4. An absent second number is 0, and MoveTo brings the
            // resulting -1 back to column 0.
            case 'H': return MoveTo(second - 1, n - 1);
            case 'L': return Scroll(y_, -n);
            case 'M': return Scroll(y_, n);
            case 'S': return Scroll(top_, n);
            case 'T': return Scroll(top_, -n);
            case 'X': row.replace(x, n, n, ' '); break;
            case '@': row.insert(x, n, ' '); break;
            case 'P': row.erase(x, n); break;
            // 1 blanks up to and including the cursor, 0 clears from the cursor on, and 2 clears
            // the whole row.
            case 'K': first == 1 ? row.replace(0, x + 1, x + 1, ' ') : row.erase(first == 0 ? x : 0); break;
            case 'J':
                for (int y = first == 0 ? y_ : 0; y < Rows; ++y)
                    rows_[y].erase(first == 0 && y == y_ ? x : 0);
                break;
            case 'b':
                for (int i = 0; i < n; ++i) Put(last_);
                break;
            case 'r':
                top_ = std::min(n, Rows) - 1;
                // "5;20r" gives rows 4 to 19, counted from 0; without a second number the region
                // reaches the last row.
                bottom_ = std::clamp(second ? second : Rows, top_ + 1, Rows) - 1;
                return MoveTo(0, 0);
        }
        // The edits above may change a row's length: inserting 3 blanks makes 83, cut to 80, and
        // deleting 3 makes 77, filled up again.
        for (std::string& each : rows_) each.resize(Columns, ' ');
    }

    void Put(char glyph) {
        // The wrap waits for the next glyph, so filling the bottom right corner does not scroll by
        // itself.
        if (x_ == Columns) {
            x_ = 0;
            LineFeed();
        }
        rows_[y_][x_++] = last_ = glyph;
    }

    void MoveTo(int x, int y) {
        x_ = std::clamp(x, 0, Columns - 1);
        y_ = std::clamp(y, 0, Rows - 1);
    }

    void LineFeed() { y_ == bottom_ ? Scroll(top_, 1) : MoveTo(x_, y_ + 1); }

    /// Upwards for a positive count.
    void Scroll(int from, int count) {
        if (from > bottom_) return;
        for (int i = 0; i < std::abs(count); ++i) {
            // Taking one row out before putting a blank one in keeps 25 rows, and those outside
            // from to bottom_ stay in place.
            rows_.erase(rows_.begin() + (count > 0 ? from : bottom_));
            rows_.insert(rows_.begin() + (count > 0 ? bottom_ : from), Repeat(' ', Columns));
        }
    }

    std::vector<std::string> rows_{Rows, Repeat(' ', Columns)};
    int x_ = 0, y_ = 0;
    int top_ = 0, bottom_ = Rows - 1;
    char last_ = ' ';
};

}  // namespace

std::string TerminalPicture(std::string_view received) {
    Terminal terminal;
    terminal.Feed(received);
    return terminal.Picture();
}
