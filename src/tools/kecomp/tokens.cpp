/*
 * Splits the sources into one vector of tokens up front, then serves the parser through a cursor
 * on it. ReadLine picks a reader by the first character, and the reader cuts its token off the
 * front of the line. After that only the cursor moves, so the parser can look ahead or seek back
 * freely. An error prints its place and halts, so no caller has to handle one.
 */
#include "tools/kecomp/tokens.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/os/process.h"
#include "storage/text_file.h"

namespace kecomp {
namespace {

constexpr std::string_view Keywords[] = {"and",    "break", "builtin", "const", "do",     "elif", "else",
                                         "end",    "for",   "func",    "if",    "not",    "or",   "proc",
                                         "record", "ref",   "then",    "to",    "return", "var",  "while"};
// Each before those that it begins with.
constexpr std::string_view Signs[] = {"...", "..", "==", "!=", "<=", ">=", "+=", "-=", "+",
                                      "-",   "*",  "/",  "%",  "&",  "|",  "<",  ">",  "=",
                                      "(",   ")",  "[",  "]",  ",",  ":",  "."};

// The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
// char above 127 may have.
bool IsWordCharacter(unsigned char character) { return std::isalnum(character) || character == '_'; }

// A count beyond the end, npos included, takes the rest of the line. The result still points into
// the line's own text.
std::string_view Take(std::string_view& line, std::size_t count) {
    const std::string_view taken = line.substr(0, count);
    line.remove_prefix(taken.size());
    return taken;
}

void ReadWord(std::string_view& line, Token& token) {
    token.Text = Take(line, std::ranges::find_if_not(line, IsWordCharacter) - line.begin());
    if (!IsDigit(token.Text[0])) {
        token.Is = std::ranges::count(Keywords, token.Text) ? Token::Kind::Symbol : Token::Kind::Name;
        return;
    }
    token.Is = Token::Kind::Number;
    const bool hex = token.Text.starts_with("0x");
    const char* last = token.Text.data() + token.Text.size();
    const auto [end, error] =
        std::from_chars(token.Text.data() + (hex ? 2 : 0), last, token.Number, hex ? 16 : 10);
    // The second test catches leftovers: in "12ab" the reading stops at "a". A bare "0x" has no
    // digits and a number beyond 64 bits is out of range, so both set the error.
    if (error != std::errc{} || end != last) Fail(token, "bad number " + token.Text);
}

/// A string in double quotes, or a character code in single ones.
void ReadQuoted(std::string_view& line, Token& token) {
    const std::string_view quote = Take(line, 1);
    while (!line.starts_with(quote)) {
        if (line.empty()) Fail(token, "the closing quote is missing");
        // A backslash only makes the next character literal: \" is a quote, and \n is the letter
        // n. If it ends the line, the next round reports the missing quote.
        if (line.starts_with('\\')) line.remove_prefix(1);
        token.Text += Take(line, 1);
    }
    line.remove_prefix(1);
    token.Is = quote == "'" ? Token::Kind::Number : Token::Kind::String;
    if (token.Text.size() > MaxStringLength) Fail(token, "a string holds at most 255 characters");
    if (token.Is == Token::Kind::Number && token.Text.size() != 1) Fail(token, "one character expected");
    // The unsigned cast keeps codes above 127 positive. For an empty string the index reaches the
    // terminating zero, so the number is 0.
    token.Number = static_cast<unsigned char>(token.Text[0]);
}

void ReadSign(std::string_view& line, Token& token) {
    // The first match wins, so "..." must come before ".." and "<=" before "<".
    const auto sign = std::ranges::find_if(Signs, [&](auto text) { return line.starts_with(text); });
    if (sign == std::end(Signs)) Fail(token, "stray character " + Cut(line, 1));
    token.Is = Token::Kind::Symbol;
    token.Text = Take(line, sign->size());
}

void ReadLine(std::string_view line, const Token& blank, std::vector<Token>& tokens) {
    for (;;) {
        Take(line, line.find_first_not_of(" \t"));
        if (line.empty() || line.starts_with('#')) return;
        // Whichever reader is chosen consumes at least one character or halts, so the loop ends. A
        // "#" within quotes starts no comment, as ReadQuoted has already taken it.
        const auto read = IsWordCharacter(line[0])            ? ReadWord
                          : line[0] == '"' || line[0] == '\'' ? ReadQuoted
                                                              : ReadSign;
        read(line, tokens.emplace_back(blank));
    }
}

}  // namespace

void Fail(const Token& at, const std::string& message) {
    os::Complain(std::string(at.File) + ":" + IntToStr(at.Line) + ": " + message);
    Halt(ExitFailure);
}

Tokens::Tokens(const std::vector<Source>& sources) {
    Token blank{.Is = Token::Kind::End};
    for (const Source& source : sources) {
        blank.File = source.Name;
        blank.Line = 0;
        for (const std::string& line : SplitLines(source.Text)) {
            ++blank.Line;
            ReadLine(line, blank, tokens_);
        }
    }
    // A single end token closes all the sources, so nothing marks where one passes into the next.
    // It bears the last source's name and line. Next and Accept never step past it, which keeps
    // Peek within the vector.
    tokens_.push_back(blank);
}

// The reference stays valid while later tokens are read, since the vector no longer grows.
const Token& Tokens::Next() {
    if (Peek().Is == Token::Kind::End) FailExpecting("more");
    return tokens_[next_++];
}

bool Tokens::At(std::string_view symbol) const {
    // The kind counts too: the string literal "end" is not the keyword.
    return Peek().Is == Token::Kind::Symbol && Peek().Text == symbol;
}

bool Tokens::Accept(std::string_view symbol) {
    if (!At(symbol)) return false;
    ++next_;
    return true;
}

void Tokens::Expect(std::string_view symbol) {
    if (!Accept(symbol)) FailExpecting("'" + std::string(symbol) + "'");
}

const Token& Tokens::ExpectName() {
    if (Peek().Is != Token::Kind::Name) FailExpecting("a name");
    return Next();
}

// The cursor is one past the last token read; before any is read, the first one serves.
void Tokens::Fail(const std::string& message) const { kecomp::Fail(tokens_[next_ ? next_ - 1 : 0], message); }

void Tokens::FailExpecting(const std::string& wanted) const {
    const std::string found = Peek().Is == Token::Kind::End ? "the end of the file" : "'" + Peek().Text + "'";
    kecomp::Fail(Peek(), wanted + " expected, not " + found);
}

}  // namespace kecomp
