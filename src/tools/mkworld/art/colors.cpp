/*
 * Reads the named colours of a palette, gives them out by name or number, and finds the entry
 * nearest to a colour. The constructor fills entries_ through Add, and after that they no longer
 * change; Nearest relies on this, since it keeps its answers in a table with a place for each
 * combination of 64 steps of red, green and blue.
 */
#include "tools/mkworld/art/colors.h"

#include <charconv>
#include <cmath>

#include "common/strings.h"

namespace mkworld::art {
namespace {

constexpr int Shades = 16, Steps = 64, Unknown = -1;

Color ParseColor(const Line& line, std::string_view word) {
    std::uint32_t value = 0;
    const char* end = word.data() + word.size();
    if (word.size() != 6 || std::from_chars(word.data(), end, value, 16).ptr != end) {
        line.Fail("a colour is six hexadecimal digits");
    }
    return {float(value >> 16), float(value >> 8 & 0xFF), float(value & 0xFF)};
}

/// Weighed as the eye does.
float Difference(Color a, Color b) {
    const Color apart = a + b * -1;
    return 3 * apart.Red * apart.Red + 4 * apart.Green * apart.Green + 2 * apart.Blue * apart.Blue;
}

}  // namespace

Color Gradient(const std::vector<Color>& stops, float share) {
    // Three stops and a share of 0.75 give place 1.5, halfway from the second stop to the third.
    // At share 1 the min below keeps the index on the last stop. There must be at least one stop.
    const float place = std::clamp(share, 0.0f, 1.0f) * (stops.size() - 1);
    const std::size_t before = place;
    return stops[before].Towards(stops[std::min(before + 1, stops.size() - 1)], place - before);
}

NamedPalette::NamedPalette(const std::string& file) : nearest_(Steps * Steps * Steps, Unknown) {
    for (const Line& line : ReadStatements(file)) {
        const auto words = SplitWords(line.Text);
        if (words.size() < 2) line.Fail("a name needs its colours");
        std::vector<Color> stops;
        for (std::size_t i = 1; i < words.size(); ++i) stops.push_back(ParseColor(line, words[i]));
        const std::string name(words[0]);
        if (stops.size() == 1) Add(line, name, stops[0]);
        for (int shade = 0; shade < Shades && stops.size() > 1; ++shade) {
            // Divided by 15, so that name0 is the first stop and name15 the last.
            Add(line, name + IntToStr(shade), Gradient(stops, shade / (Shades - 1.0f)));
        }
    }
    // Without entries, Nearest would find nothing and return Unknown.
    if (entries_.empty()) Line{"", file}.Fail("the palette is empty");
}

void NamedPalette::Add(const Line& line, const std::string& name, Color color) {
    if (entries_.size() == MaxPaletteEntries) line.Fail("the palette is full");
    // The size before the colour is added is the index that the colour is about to get.
    if (!numbers_.emplace(name, entries_.size()).second) line.Fail("the name is given twice");
    entries_.push_back({std::lround(color.Blue), std::lround(color.Green), std::lround(color.Red)});
}

Color NamedPalette::At(int number) const {
    const PaletteEntry& entry = entries_[number];
    return {float(entry.Red), float(entry.Green), float(entry.Blue)};
}

Color NamedPalette::Named(const Line& line, std::string_view name) const {
    const auto found = numbers_.find(name);
    if (found == numbers_.end()) line.Fail("no such colour: " + std::string(name));
    return At(found->second);
}

int NamedPalette::Nearest(Color color) {
    const auto step = [](float part) {
        return static_cast<int>(std::lround(std::clamp(part, 0.0f, 255.0f) / 255 * (Steps - 1)));
    };
    const int red = step(color.Red), green = step(color.Green), blue = step(color.Blue);
    std::int16_t& nearest = nearest_[(red * Steps + green) * Steps + blue];
    if (nearest != Unknown) return nearest;
    // The comparison uses the step's own colour, not the one asked for, so the answer does not
    // depend on which colour of a step came first. On a tie the lower number wins.
    const Color wanted = Color{float(red), float(green), float(blue)} * (255.0f / (Steps - 1));
    float least = INFINITY;
    for (std::size_t number = 0; number < entries_.size(); ++number) {
        if (const float difference = Difference(At(number), wanted); difference < least) {
            least = difference;
            nearest = number;
        }
    }
    return nearest;
}

}  // namespace mkworld::art
