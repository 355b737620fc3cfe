/*
 * Hands out a file's lines one at a time, counting them so that an error can name its place, and
 * cuts a line into keyword and value.
 */
#include "compiler/source.h"

#include <algorithm>

#include "common/strings.h"
#include "compiler/screen.h"
#include "storage/text_file.h"

namespace compiler {

Source::Source(std::string_view what, std::string_view name) : name_(name) {
    ShowLoading(what, name);
    lines_ = ReadLines(name);
}

bool Source::Next() {
    // The count of lines handed out serves both as index of the next line and as number of the
    // current one, counted from 1.
    if (lineNumber_ == lines_.size()) return false;
    line_ = Cut(lines_[lineNumber_++], MaxStringLength);
    return true;
}

bool Source::NextStatement() {
    while (Next()) {
        if (!IsComment(line_)) return true;
    }
    return false;
}

std::string Source::Where() const { return name_ + ":" + IntToStr(lineNumber_); }

void Source::Fail(std::string_view message) const { FatalStop(message, Where()); }

void Source::FailBelowProgress(std::string_view message) const { StopBelowProgress(message, Where()); }

bool IsComment(std::string_view line) { return line.empty() || line.front() == ';'; }

Statement::Statement(std::string_view text) {
    const std::size_t blank = text.find(' ');
    // Without a blank the whole text is the keyword and both values stay empty.
    Keyword = UpperCase(text.substr(0, blank));
    if (blank != std::string_view::npos) RawValue = text.substr(blank + 1);
    Value = Trim(RawValue);
}

// "12 abc" returns 12 and leaves "abc"; "abc" returns nothing and is left as it was.
std::optional<int> TakeNumber(std::string_view& text) {
    const std::size_t digits = std::ranges::find_if_not(text, IsDigit) - text.begin();
    if (digits == 0) return {};
    const int number = StrToLong(text.substr(0, digits));
    text = TrimLeft(text.substr(digits));
    return number;
}

}  // namespace compiler
