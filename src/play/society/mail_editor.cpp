#include "play/society/mail_editor.h"

#include <utility>

#include "door/input.h"
#include "gamedata/game_texts.h"
#include "storage/message_base.h"

namespace {

namespace text {
constexpr TextId OutOfLines{2510};
}

constexpr char Mark = key::Enter;
constexpr std::size_t WrapLength = 72, LongestUnwrappedStart = 60;

/// A terminal would obey it instead of showing it. 0x9B stands for ESC [ on many.
bool IsControl(unsigned char key) { return key < ' ' || key == 0x7F || key == 0x9B; }

bool IsMarked(const std::string& line) { return line.ends_with(Mark); }

void PrintNumberedLine(int number, std::string_view line) {
    if (line.ends_with(Mark)) line.remove_suffix(1);
    Print(Ink{color::LightCyan}, PadLeft(IntToStr(number), 2), ':', Ink{color::White}, line);
}

/// Takes keys until Enter, which marks a line that has text, or until the line is too long.
void TypeLine(std::string& line) {
    while (line.size() <= WrapLength) {
        const char typed = DoorReadKey();
        if (typed == key::Enter) {
            if (!line.empty()) line += Mark;
            return;
        }
        if (typed == key::Backspace && !line.empty()) {
            line.pop_back();
            RubOutCharacter();
        } else if (!IsControl(typed)) {
            line += typed;
            Print(typed);
        }
    }
}

/// Takes the unfinished word off the line and the screen, unless it is a long one.
std::string CutLastWord(std::string& line) {
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string::npos || blank < LongestUnwrappedStart) return {};
    std::string word = line.substr(blank + 1);
    line.resize(blank);
    for (std::size_t erased = 0; erased < word.size(); ++erased) RubOutCharacter();
    return word;
}

}  // namespace

void RunLineEditor(MessageLines& lines) {
    std::string carried;
    for (int number = lines.size() + 1; number < MaxMessageLines; ++number) {
        std::string line = std::exchange(carried, {});
        PrintNumberedLine(number, line);
        TypeLine(line);
        const bool anotherFollows = number + 1 < MaxMessageLines;
        if (!IsMarked(line) && anotherFollows) carried = CutLastWord(line);
        NewLine();
        if (line.empty()) return;
        lines.push_back(line);
    }
    Print(text::OutOfLines);
}

void ListLines(const MessageLines& lines) {
    ClearScreen();
    int number = 0;
    for (const std::string& line : lines) {
        PrintNumberedLine(++number, line);
        NewLine();
    }
}

void DropMarksThatWouldNotFit(MessageLines& lines) {
    if (std::ssize(lines) + std::ranges::count_if(lines, IsMarked) <= MaxMessageLines) return;
    for (std::string& line : lines) std::erase(line, Mark);
}
