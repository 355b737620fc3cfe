// Script sources as one stream of tokens. Every error of the compiler is told at a token, and ends it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kecomp {

struct Source {
    std::string Name, Text;
};

struct Token {
    enum class Kind { Name, Number, String, Symbol, End };  // keywords are symbols

    Kind Is;
    std::string Text;
    std::int64_t Number;
    std::string_view File;
    int Line;
};

[[noreturn]] void Fail(const Token& at, const std::string& message);

class Tokens {
public:
    /// The sources must outlive the tokens.
    explicit Tokens(const std::vector<Source>& sources);

    const Token& Peek() const { return tokens_[next_]; }
    const Token& Next();
    bool At(std::string_view symbol) const;
    bool Accept(std::string_view symbol);
    void Expect(std::string_view symbol);
    const Token& ExpectName();

    /// At the token that was read last.
    [[noreturn]] void Fail(const std::string& message) const;
    /// At the token that stands where something else should.
    [[noreturn]] void FailExpecting(const std::string& wanted) const;

    std::size_t Position() const { return next_; }
    void Seek(std::size_t position) { next_ = position; }

private:
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
};

}  // namespace kecomp
