#include "common/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/numbers.h"

namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    text = TrimLeft(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::string IntToStr(std::int64_t value, int width) { return PadLeft(IntToStr(value), width); }

std::string RealToStr(double value) { return IntToStr(Round(value)); }

std::string FormatThousands(std::int64_t value, int width) {
    std::string text = IntToStr(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return PadLeft(text, width);
}

std::string HexByte(std::uint8_t value) { return {HexDigits[value / 16], HexDigits[value % 16]}; }

std::optional<std::int64_t> ParseInteger(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<double> ParseReal(std::string_view text) {
    const auto value = Parse<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::int32_t StrToLong(std::string_view text) { return Parse<std::int32_t>(text).value_or(0); }

std::int32_t NumberIn(std::string_view text) { return StrToLong(Trim(text)); }

std::int32_t BoundedNumberIn(std::string_view text) {
    constexpr std::int64_t Lowest = INT32_MIN, Highest = INT32_MAX;
    const std::string trimmed = Trim(text);
    if (const std::optional<std::int64_t> value = ParseInteger(trimmed))
        return static_cast<std::int32_t>(std::clamp(*value, Lowest, Highest));
    // Even beyond 64 bits it is a number if it is all digits after its sign.
    std::string_view digits = trimmed;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return 0;
    return negative ? Lowest : Highest;
}

std::string Cut(std::string_view text, int length) {
    return std::string(text.substr(0, std::max(length, 0)));
}

std::string PadRight(std::string_view text, int width, char fill) {
    return FillRight(Cut(text, width), width, fill);
}

std::string FillRight(std::string_view text, int width, char fill) {
    return std::string(text) + Repeat(fill, width - static_cast<int>(text.size()));
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Repeat(fill, width - static_cast<int>(text.size())).append(text);
}

std::string Repeat(char character, int count) { return std::string(std::max(count, 0), character); }

std::string Trim(std::string_view text) {
    const std::string blanked = Mapped(text, [](char c) { return c == '\0' ? ' ' : c; });
    return std::string(TrimRight(TrimLeft(blanked)));
}

std::string_view TrimLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view TrimRight(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

char UpperChar(char character) { return character >= 'a' && character <= 'z' ? character - 32 : character; }

char LowerChar(char character) { return character >= 'A' && character <= 'Z' ? character + 32 : character; }

std::string UpperCase(std::string_view text) { return Mapped(text, UpperChar); }

std::string LowerCase(std::string_view text) { return Mapped(text, LowerChar); }

std::string ProperCase(std::string_view text) {
    constexpr std::string_view Separators = " ,-.:;_";
    std::string result = LowerCase(text);
    if (result.size() <= 2) return result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (i == 0 || Separators.find(result[i - 1]) != std::string_view::npos)
            result[i] = UpperChar(result[i]);
    }
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, UpperChar, UpperChar);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    auto words = Split(text, ' ');
    std::erase(words, "");
    return words;
}
