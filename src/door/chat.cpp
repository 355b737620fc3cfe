/*
 * Lets the sysop and the caller type to each other until Escape is pressed. With ANSI the screen
 * is split and each party types into a ChatWindow of its own; otherwise both share one running
 * line and are told apart by colour. LastKeyFromCaller tells who typed the key just read, so it
 * must be looked at before the next ReadChatKey.
 */
#include "door/chat.h"

#include <string>
#include <utility>

#include "common/colors.h"
#include "common/strings.h"
#include "door/caller.h"
#include "door/input.h"
#include "door/output.h"

namespace {

constexpr std::string_view Farewell = "You have been returned to the game.";

/// Keeps one party from steering the other's terminal.
char ReadChatKey() {
    const char typed = DoorReadKey();
    // Where char is signed, characters from 128 up are negative. The first test keeps them from
    // counting as control characters.
    const bool control = typed >= 0 && typed < ' ';
    return control && typed != key::Backspace && typed != key::Enter && typed != key::Escape ? '.' : typed;
}

/// One party's half of the split screen.
class ChatWindow {
public:
    static constexpr int LeftMargin = 1, RightMargin = 79;

    ChatWindow(int firstRow, int lastRow, int color)
        : firstRow_(firstRow), lastRow_(lastRow), color_(color), row_(firstRow) {}

    void ChatWindowKey(char typed) {
        if (typed == key::Backspace) {
            RubOut();
        } else if (typed == key::Enter) {
            ChatNewLine();
        } else {
            if (column_ >= RightMargin) Wrap();
            Type(typed);
        }
    }

private:
    static constexpr int LongestMovedWord = 14;

    void PlaceCursor() const {
        // The other party's window may have moved the cursor since this one last wrote.
        if (WhereX() != column_ || WhereY() != row_) GotoXY(column_, row_);
    }

    int RowAfter(int row) const { return row == lastRow_ ? firstRow_ : row + 1; }

    void Type(char typed) {
        PlaceCursor();
        SetColor(color_);
        WriteText({&typed, 1});
        line_ += typed;
        ++column_;
    }

    void RubOut() {
        if (line_.empty()) return;
        PlaceCursor();
        RubOutCharacter();
        line_.pop_back();
        --column_;
    }

    void ChatNewLine() {
        row_ = RowAfter(row_);
        column_ = LeftMargin;
        line_.clear();
        // The row after the new one is cleared as well, which leaves a gap between the newest line
        // and the oldest ones once the window starts again at its top. The new row comes last, so
        // the cursor stays there.
        for (const int row : {RowAfter(row_), row_}) {
            GotoXY(LeftMargin, row);
            ClearToEol();
        }
    }

    /// A short word at the end of the line moves along.
    void Wrap() {
        // Without a blank, npos + 1 is 0 and the word is the whole line. A word of 8 letters takes
        // column_ from 79 back to 71, is blanked out there and typed again below. It must be a
        // copy, as ChatNewLine clears line_.
        std::string word = line_.substr(line_.rfind(' ') + 1);
        if (word.size() > LongestMovedWord) word.clear();
        column_ -= word.size();
        PlaceCursor();
        WriteText(Repeat(' ', word.size()));
        ChatNewLine();
        for (const char letter : word) Type(letter);
    }

    int firstRow_, lastRow_, color_;
    int column_ = LeftMargin, row_;
    // The text of the current row; column_ is always its length plus 1.
    std::string line_;
};

void SplitScreenChat() {
    constexpr int DividerRow = 12;
    ChatWindow sysop(1, DividerRow - 1, color::LightCyan), caller(DividerRow + 1, 24, color::LightRed);
    ClearScreen();
    GotoXY(1, DividerRow);
    WriteText(Repeat('\xC4', ChatWindow::RightMargin));
    for (char typed = 0; typed != key::Escape;) {
        typed = ReadChatKey();
        // The key that ends the chat shows as the other control keys do.
        (LastKeyFromCaller ? caller : sysop).ChatWindowKey(typed == key::Escape ? '.' : typed);
    }
    ClearScreen();
    WriteLine(Farewell);
}

/// Starts a new line, to which the word being typed moves unless it fills the old one.
void WrapLine(std::string& line) {
    const auto blank = line.rfind(' ');
    line = blank == std::string::npos ? "" : line.substr(blank + 1);
    // line holds just the moving word by now, so its length is the number of characters to take
    // back.
    for (std::size_t i = 0; i < line.size(); ++i) RubOutCharacter();
    NewLine();
    WriteText(line);
}

void LineChat() {
    constexpr std::size_t LineLength = 75;
    NewLine();
    SetColor(color::LightRed);
    WriteLine("Chat mode enabled. ESC exits.");
    SetColor(color::LightBlue);
    std::string line;
    bool callerSpeaks = false;
    for (char typed = ReadChatKey(); typed != key::Escape; typed = ReadChatKey()) {
        // exchange stores the new speaker and returns the one before, so the colour is set only
        // when the speaker changes.
        if (std::exchange(callerSpeaks, LastKeyFromCaller) != LastKeyFromCaller) {
            SetColor(callerSpeaks ? color::Yellow : color::LightBlue);
        }
        if (typed == key::Enter) {
            NewLine();
            line.clear();
        } else if (typed != key::Backspace) {
            WriteText({&typed, 1});
            line += typed;
            if (line.size() >= LineLength) WrapLine(line);
        } else if (!line.empty()) {
            RubOutCharacter();
            line.pop_back();
        }
    }
    ClearScreen();
    SetColor(color::LightGray);
    WriteLine(Farewell);
}

}  // namespace

void Chat() {
    // The sysop's keys work within the chat too.
    static bool chatting = false;
    // A call from within a running chat finds the flag already set and returns at once.
    if (std::exchange(chatting, true)) return;
    Caller.AnsiEnabled ? SplitScreenChat() : LineChat();
    chatting = false;
}
