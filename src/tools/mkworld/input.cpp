/*
 * Turns source files into Lines that carry their place, so that a later stage can report a fault
 * by file and line. ReadStatements filters what ReadAllLines returns, and so keeps the original
 * line numbers. Fail ends the program, which spares callers any error path.
 */
#include "tools/mkworld/input.h"

#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/console/code_page.h"
#include "platform/os/process.h"
#include "storage/text_file.h"

namespace mkworld {

void Line::Fail(const std::string& message) const {
    os::Complain(Where + ": error: " + console::ToUtf8(message));
    Halt(ExitFailure);
}

std::int64_t Line::Number(std::string_view word, std::int64_t least, std::int64_t most) const {
    const auto number = ParseInteger(word);
    if (!number || *number < least || *number > most)
        Fail(Quoted(word) + " is no number from " + IntToStr(least) + " to " + IntToStr(most));
    return *number;
}

std::vector<Line> ReadAllLines(const std::string& file) {
    std::vector<Line> lines;
    for (const std::string& text : ReadLines(file)) {
        const auto glyphs = console::FromUtf8(text);
        // Stored before the check, so that the failure below can name this very line.
        lines.push_back({glyphs.value_or(""), file + ":" + IntToStr(lines.size() + 1)});
        if (!glyphs)
            lines.back().Fail("the line is not UTF-8, or holds a character that code page 437 lacks");
    }
    return lines;
}

std::vector<Line> ReadStatements(const std::string& file) {
    auto lines = ReadAllLines(file);
    // Only a semicolon in the first column drops the line here; an indented one stays.
    std::erase_if(lines,
                  [](const Line& line) { return TrimLeft(line.Text).empty() || line.Text.front() == ';'; });
    return lines;
}

std::string OutputName(std::string_view file, std::string_view newExtension) {
    const std::string name = UpperCase(Split(file, '/').back());
    // A name without a dot is kept whole, as substr then takes everything.
    return newExtension.empty() ? name : name.substr(0, name.rfind('.')).append(newExtension);
}

}  // namespace mkworld
