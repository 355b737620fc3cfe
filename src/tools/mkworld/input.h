// The UTF-8 sources of a world, as lines of code page 437 that remember where they came from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mkworld {

using FileNames = std::vector<std::string>;

struct Line {
    std::string Text;
    std::string Where;  // "file:line"

    /// Reports on standard error and ends the program.
    [[noreturn]] void Fail(const std::string& message) const;
    /// Fails unless the word is a decimal number within the limits.
    std::int64_t Number(std::string_view word, std::int64_t least, std::int64_t most) const;
};

std::vector<Line> ReadAllLines(const std::string& file);
/// Without empty lines and comments, which begin with a semicolon.
std::vector<Line> ReadStatements(const std::string& file);

/// The file's name in a game directory: "maps/salt.txt" with ".MAP" gives "SALT.MAP".
std::string OutputName(std::string_view file, std::string_view newExtension = {});

}  // namespace mkworld
