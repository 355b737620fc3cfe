// What a terminal shows after the bytes that it has received; it knows the sequences that ncurses sends.
#pragma once

#include <string>
#include <string_view>

/// The 25 rows of 80 columns in code page 437, without trailing blanks, each ended by a line feed.
std::string TerminalPicture(std::string_view received);
