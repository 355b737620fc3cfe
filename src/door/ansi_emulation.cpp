/*
 * Draws text with ANSI escape sequences on the local console. Write passes runs of plain text
 * straight on and gives the bytes behind an escape to Collect, which gathers them until a final
 * letter completes the sequence. ExecuteEscapeSequence then moves the cursor, clears to the end of
 * the line, or leaves the parameters to ApplyColors. The state, the gathered bytes, the colours
 * and the saved cursor position outlast each call.
 */
#include "door/ansi_emulation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/colors.h"
#include "common/strings.h"
#include "door/input.h"
#include "door/local_screen.h"
#include "door/output.h"
#include "platform/console/console.h"

namespace {

constexpr std::string_view FinalLetters = "ABCDHJKfkmsu";
constexpr std::size_t MaxSequenceLength = 80;
constexpr int TabWidth = 8;
constexpr int Bright = 8;

/// Takes up to two digits, and whatever follows them as a separator.
std::optional<int> TakeParameter(std::string_view& parameters) {
    std::size_t digits = 0;
    while (digits < 2 && digits < parameters.size() && IsDigit(parameters[digits])) ++digits;
    const std::optional<int> value =
        digits ? std::optional(StrToLong(parameters.substr(0, digits))) : std::nullopt;
    // One character beyond the digits goes too, so "1;33" leaves "33". A missing number still uses
    // up its separator, which is why the loop in ApplyColors comes to an end.
    parameters.remove_prefix(std::min(digits + 1, parameters.size()));
    return value;
}

/// A move that would leave the screen is not made.
void MoveCursor(int right, int down) {
    console::Console& screen = console::Current();
    const int x = screen.WhereX() + right, y = screen.WhereY() + down;
    if (x >= 1 && x <= console::StandardColumns && y >= 1 && y <= console::StandardRows) screen.GotoXY(x, y);
}

void WriteTab() {
    console::Console& screen = console::Current();
    screen.Write(Repeat(' ', TabWidth - screen.WhereX() % TabWidth));
}

}  // namespace

void AnsiEmulation::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // Within a sequence this is 0, so the bytes are taken singly. With no special byte left,
        // find_first_of gives npos and min turns that into the whole rest.
        const std::size_t plain =
            state_ == State::Text ? std::min(bytes.find_first_of("\f\t\x1B"), bytes.size()) : 0;
        if (plain > 0) {
            console::Current().Write(bytes.substr(0, plain));
            bytes.remove_prefix(plain);
            continue;
        }
        // The three control bytes act within a sequence too, and a new escape drops what was
        // gathered.
        switch (const char byte = bytes.front()) {
            case '\f': console::Current().ClrScr(); break;
            case '\t': WriteTab(); break;
            case key::Escape:
                state_ = State::AfterEscape;
                escapeBuffer_.clear();
                break;
            default: Collect(byte);
        }
        bytes.remove_prefix(1);
    }
}

void AnsiEmulation::Collect(char byte) {
    // The state goes back to Text at once. Only the last branch sets InSequence again, so each of
    // the others ends the sequence.
    if (std::exchange(state_, State::Text) == State::AfterEscape && byte != '[') {
        bold_ = blink_ = false;
        console::Current().Write({&key::Escape, 1});
    } else if (byte == '\r' || escapeBuffer_.size() == MaxSequenceLength) {
        console::Current().Write(escapeBuffer_ + byte);
    } else if (FinalLetters.find(byte) != std::string_view::npos) {
        // The first byte gathered is the '[', which is cut off here.
        ExecuteEscapeSequence(byte, std::string_view(escapeBuffer_).substr(1));
    } else {
        escapeBuffer_ += byte;
        state_ = State::InSequence;
    }
}

void AnsiEmulation::ExecuteEscapeSequence(char command, std::string_view parameters) {
    console::Console& screen = console::Current();
    // A number left out counts as 1, so "[C" moves one column and "[H" goes to the top left
    // corner.
    const auto next = [&] { return TakeParameter(parameters).value_or(1); };
    switch (command) {
        case 'K':
        case 'k': screen.ClrEol(); break;
        case 's':
            savedX_ = screen.WhereX();
            savedY_ = screen.WhereY();
            break;
        case 'u': screen.GotoXY(savedX_, savedY_); break;
        case 'A': MoveCursor(0, -next()); break;
        case 'B': MoveCursor(0, next()); break;
        case 'C': MoveCursor(next(), 0); break;
        case 'D': MoveCursor(-next(), 0); break;
        case 'H':
        case 'f': {
            // The row comes first in the sequence but second in GotoXY: "12;40" means column 40 of
            // row 12. A statement of its own fixes the order in which the two are taken.
            const int row = next();
            screen.GotoXY(next(), row);
            break;
        }
        // 'm' and 'J' both end here; the 2 of "[2J" clears the screen in ApplySgrParameter.
        default: ApplyColors(parameters);
    }
}

void AnsiEmulation::ApplyColors(std::string_view parameters) {
    Marks marks;
    while (!parameters.empty()) {
        if (const auto parameter = TakeParameter(parameters)) ApplySgrParameter(*parameter, marks);
    }
    // The defaults wait until all parameters are read, so that "0;33" goes straight to its own
    // colour without showing light gray first.
    if (marks.Reset && !marks.Background) LocalTextBackground(color::Black);
    if (marks.Reset && !marks.Foreground) {
        foreground_ = SwapRedAndBlue(color::LightGray);
        ShowForeground(bold_, blink_);
    }
    if (!marks.Attribute || (bold_ && !marks.Foreground)) ShowForeground(true, false);
}

void AnsiEmulation::ApplySgrParameter(int parameter, Marks& marks) {
    constexpr int Normal = 0, Bold = 1, WholeScreen = 2, Blinking = 5, Foreground = 30, Background = 40;
    if (parameter == Bold) {
        bold_ = true;
        return;
    }
    if (parameter == Normal) {
        bold_ = blink_ = false;
        marks.Reset = true;
    } else if (parameter == WholeScreen) {
        console::Current().ClrScr();
        MapFrameRedraw = true;
    } else if (parameter == Blinking) {
        blink_ = true;
    } else if (parameter >= Foreground && parameter < Foreground + 8) {
        foreground_ = parameter - Foreground;
        ShowForeground(bold_, blink_);
        marks.Foreground = true;
    } else if (parameter >= Background && parameter < Background + 8) {
        LocalTextBackground(SwapRedAndBlue(parameter - Background));
        marks.Background = true;
    } else {
        return;
    }
    marks.Attribute = true;
}

void AnsiEmulation::ShowForeground(bool bright, bool blinking) const {
    // ANSI counts red as 1 and the console as 4, so bright red becomes 4 + 8 = 12.
    LocalTextColor(SwapRedAndBlue(foreground_) + (bright ? Bright : 0) + (blinking ? console::Blink : 0));
}
