// Text helpers shared by every program: numbers to and from text, padding, trimming and letter case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The longest string that the file formats and the scripts can hold.
constexpr std::size_t MaxStringLength = 255;
constexpr std::string_view HexDigits = "0123456789ABCDEF";

std::string IntToStr(std::int64_t value);
/// Right-aligned and never cut.
std::string IntToStr(std::int64_t value, int width);
/// Rounded to a whole number.
std::string RealToStr(double value);
/// With commas between the thousands, right-aligned and never cut.
std::string FormatThousands(std::int64_t value, int width = 0);
std::string HexByte(std::uint8_t value);

/// Leading blanks, an optional sign and decimal digits, and nothing else.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// The same with a fraction and an exponent allowed.
std::optional<double> ParseReal(std::string_view text);
/// The lenient reader of data files and prompts: whatever is not a 32-bit number gives 0.
std::int32_t StrToLong(std::string_view text);
/// The same with blanks allowed at both ends.
std::int32_t NumberIn(std::string_view text);
/// The same for a board's or a sysop's numbers, where one beyond 32 bits reads as the nearest that fits.
std::int32_t BoundedNumberIn(std::string_view text);

/// At most the first `length` characters.
std::string Cut(std::string_view text, int length);
/// Cut to the width, or filled up to it.
std::string PadRight(std::string_view text, int width, char fill = ' ');
/// Filled up to the width, and never cut.
std::string FillRight(std::string_view text, int width, char fill = ' ');
/// Right-aligned and never cut.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
/// Empty for a count below 1.
std::string Repeat(char character, int count);

/// NUL bytes become blanks, then the blanks at both ends go.
std::string Trim(std::string_view text);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string Quoted(std::string_view text);

// Only the letters A to Z have a case.
char UpperChar(char character);
char LowerChar(char character);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
/// Capitals at the start of each word. A text of one or two characters stays in lower case.
std::string ProperCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

bool IsDigit(char character);
bool Contains(std::string_view text, std::string_view part);
/// The pieces between the separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between blanks, without empty ones.
std::vector<std::string_view> SplitWords(std::string_view text);
