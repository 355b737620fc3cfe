// The palette of a world's art, whose colours have names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "storage/palette.h"
#include "tools/mkworld/input.h"

namespace mkworld::art {

/// Each part from 0 to 255.
struct Color {
    float Red = 0, Green = 0, Blue = 0;

    Color operator+(Color other) const { return {Red + other.Red, Green + other.Green, Blue + other.Blue}; }
    Color operator*(float factor) const { return {Red * factor, Green * factor, Blue * factor}; }
    Color Towards(Color other, float share) const { return *this * (1 - share) + other * share; }
};

/// The colour at a share from 0 to 1 of the way through evenly spaced stops.
Color Gradient(const std::vector<Color>& stops, float share);

class NamedPalette {
public:
    /// A line is a name and one colour, or a name and the stops of a ramp of 16 shades, name0 to name15.
    explicit NamedPalette(const std::string& file);

    const Palette& Entries() const { return entries_; }
    Color At(int number) const;
    /// Fails on the line when there is no such colour.
    Color Named(const Line& line, std::string_view name) const;
    int Nearest(Color color);

private:
    void Add(const Line& line, const std::string& name, Color color);

    Palette entries_;
    std::map<std::string, int, std::less<>> numbers_;
    std::vector<std::int16_t> nearest_;  // by six bits of each part, as far as they were asked for
};

}  // namespace mkworld::art
