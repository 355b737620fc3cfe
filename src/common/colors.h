// The sixteen PC text colours; the first eight also serve as backgrounds.
#pragma once

namespace color {
constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, LightGray = 7;
constexpr int DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11;
constexpr int LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;
}  // namespace color
