// A text source being read line by line, which knows where it stands when something is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compiler {

class Source {
public:
    /// Announces "Loading <what> from <file>... ". A missing file is an unexpected file error.
    Source(std::string_view what, std::string_view name);

    /// Moves on a line; false at the end of the file.
    bool Next();
    /// The same, passing over empty lines and comments.
    bool NextStatement();

    const std::string& Line() const { return line_; }
    /// "NAME:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailBelowProgress(std::string_view message) const;

private:
    std::string name_, line_;
    std::vector<std::string> lines_;
    std::size_t lineNumber_ = 0;
};

/// Empty, or beginning with a semicolon.
bool IsComment(std::string_view line);

/// A text cut at its first blank.
struct Statement {
    explicit Statement(std::string_view text);

    std::string Keyword;  // in capitals
    std::string RawValue;
    std::string Value;  // without blanks at its ends
};

/// Removes the digits at the start of the text and the blanks behind them; nothing when there are none.
std::optional<int> TakeNumber(std::string_view& text);

/// A keyword that sets a bit.
struct FlagKeyword {
    std::string_view Keyword;
    unsigned Flag;
};

/// The table's entry for a keyword; null when it has none.
template <typename Entry, std::size_t N>
const Entry* FindKeyword(const Entry (&table)[N], std::string_view keyword) {
    for (const Entry& entry : table) {
        if (entry.Keyword == keyword) return &entry;
    }
    return nullptr;
}

/// The table's first entry whose keyword begins the line; null when there is none.
template <typename Entry, std::size_t N>
const Entry* FindPrefix(const Entry (&table)[N], std::string_view line) {
    for (const Entry& entry : table) {
        if (line.starts_with(entry.Keyword)) return &entry;
    }
    return nullptr;
}

}  // namespace compiler
