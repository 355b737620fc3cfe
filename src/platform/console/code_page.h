// Code page 437, the character set of every screen and file, to and from Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

/// Control bytes map to the pictures that a PC shows for them, so the result is always printable.
char32_t ToUnicode(char glyph);
std::optional<char> FromUnicode(char32_t character);

std::string ToUtf8(std::string_view glyphs);
/// Nothing when the text is malformed or holds a character that the code page lacks.
std::optional<std::string> FromUtf8(std::string_view text);

}  // namespace console
