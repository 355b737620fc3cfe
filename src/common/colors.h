// The sixteen PC text colours, of which the first eight also serve as backgrounds, and how texts name them.
#pragma once

#include <optional>
#include <string_view>

#include "common/strings.h"

namespace color {
constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, LightGray = 7;
constexpr int DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11;
constexpr int LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;
}  // namespace color

/// ANSI numbers its eight colours with red and blue exchanged, so this converts in both directions.
constexpr int SwapRedAndBlue(int color) { return (color & 2) | (color & 1) << 2 | (color & 4) >> 2; }

/// The colour of the code "&0" to "&F" with which the text begins, if it does.
constexpr std::optional<int> LeadingColorCode(std::string_view text) {
    if (text.size() < 2 || text[0] != '&') return {};
    const std::size_t digit = HexDigits.find(text[1]);
    return digit == std::string_view::npos ? std::nullopt : std::optional<int>(digit);
}

/// A compiled game text holds colour n as this byte plus n.
constexpr int FirstColorByte = 239;
