// Character art with colour codes, turned into ANSI files.
#include "common/colors.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/text_file.h"
#include "tools/mkworld/commands.h"

namespace mkworld {
namespace {

constexpr int MaxColumns = 79;
// Eight characters, a dot and an extension of three: 8 + 1 + 3.
constexpr std::size_t MaxFileNameLength = 12;

// Collects the output of one picture. `pen_` is the colour last asked for and `shown_` the one
// last written; they are brought together only when a character is printed, so several codes in a
// row cost one sequence. Colours carry over to the next line, so each picture needs its own
// Painter.
class Painter {
public:
    void Draw(const Line& line) {
        int columns = 0;
        for (std::string_view rest = line.Text; !rest.empty();) {
            // Drops the first ampersand and prints the second; this test must come before the one
            // for a single ampersand.
            if (rest.starts_with("&&")) {
                rest.remove_prefix(1);
            } else if (rest.starts_with('&')) {
                rest.remove_prefix(ReadCode(rest, line));
                continue;
            }
            if (++columns > MaxColumns) line.Fail("the line is wider than 79 columns");
            ApplyPen(pen_);
            ansi_ += rest.front();
            rest.remove_prefix(1);
        }
        // A line that scrolls in takes the current background.
        if (shown_.Background != color::Black) ApplyPen({});
        // `pen_` survives the reset above, so the next line's first character brings the
        // background back.
        ansi_ += LineEnd;
    }

    std::string Finish() {
        ApplyPen({});
        // A picture without any code stays plain text, fit for a caller without ANSI.
        return Contains(ansi_, "\x1B") ? "\x1B[0m" + ansi_ : ansi_;
    }

private:
    struct Pen {
        int Foreground = color::LightGray, Background = color::Black;

        bool operator==(const Pen&) const = default;
    };

    /// Returns its length.
    int ReadCode(std::string_view code, const Line& line) {
        // A position past the end reads as a blank, which is no digit; find then gives npos, which
        // exceeds either limit.
        const auto digitAt = [&](std::size_t position, std::size_t limit) {
            const auto digit = HexDigits.find(position < code.size() ? code[position] : ' ');
            if (digit >= limit) line.Fail("unknown colour code " + Cut(code, position + 1));
            return digit;
        };
        if (code.starts_with("&_")) {
            pen_.Background = digitAt(2, 8);
            return 3;
        }
        if (code.starts_with("&!")) {
            // Written at once, before any pending colour change.
            ansi_ += "\x1B[2J\x1B[1;1H";
        } else {
            pen_.Foreground = digitAt(1, 16);
        }
        return 2;
    }

    void ApplyPen(Pen pen) {
        if (pen == shown_) return;
        shown_ = pen;
        // Starting from 0 takes off an earlier bold and background, so black needs no code of its
        // own.
        ansi_ += pen.Foreground >= 8 ? "\x1B[0;1;3" : "\x1B[0;3";
        ansi_ += IntToStr(SwapRedAndBlue(pen.Foreground));
        if (pen.Background != color::Black) ansi_ += ";4" + IntToStr(SwapRedAndBlue(pen.Background));
        ansi_ += 'm';
    }

    std::string ansi_;
    Pen pen_, shown_;
};

}  // namespace

void MakePictures(const FileNames& files) {
    for (const std::string& file : files) {
        const std::string name = OutputName(file, ".ANS");
        if (name.size() > MaxFileNameLength)
            Line{.Where = file}.Fail("a picture's name has at most 8 characters");
        Painter painter;
        // Empty lines and those beginning with a semicolon are part of a picture, so
        // ReadStatements would not do.
        for (const Line& line : ReadAllLines(file)) painter.Draw(line);
        os::ReplaceFile(name, painter.Finish());
    }
}

}  // namespace mkworld
