/*
 * Redraws a BMP picture in the colours of a given palette. MapToPalette first notes which colour
 * numbers the pixels use, then builds a table from the BMP's colour numbers to palette numbers,
 * and last sends each pixel byte through that table. Colours without an exact match leave remarks,
 * which go back to the caller together with the picture. DescribePalette stands apart and turns a
 * palette into text lines.
 */
#include "tools/piclib/color_mapping.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "common/strings.h"

namespace {

// The sum of the three channel distances: 10/20/30 against 12/20/25 gives 2 + 0 + 5 = 7. It is 0
// only for equal colours, which MapColor uses as its test for an exact match.
int Difference(const PaletteEntry& a, const PaletteEntry& b) {
    return std::abs(a.Red - b.Red) + std::abs(a.Green - b.Green) + std::abs(a.Blue - b.Blue);
}

std::string Bracketed(const PaletteEntry& color) {
    return "[" + IntToStr(color.Red) + "/" + IntToStr(color.Green) + "/" + IntToStr(color.Blue) + "]";
}

/// Which colours the picture's pixels use; the filling at the end of each row uses none.
std::array<bool, MaxPaletteEntries> UsedColors(const Bitmap& picture) {
    std::array<bool, MaxPaletteEntries> used{};
    const std::string_view pixels = picture.Pixels;
    for (std::size_t row = 0; row < static_cast<std::size_t>(picture.Height); ++row) {
        // char may be signed, so without the cast below a pixel of 128 or more could become a
        // negative index.
        for (const char pixel : pixels.substr(row * picture.RowSize(), picture.Width))
            used[static_cast<unsigned char>(pixel)] = true;
    }
    return used;
}

int MapColor(int number, const BmpFile& bmp, const Palette& palette, bool used,
             std::vector<std::string>& remarks) {
    const PaletteEntry& color = bmp.Colors[number];
    // Of equally near entries min_element gives the first, so a colour that the palette holds
    // twice maps to the lower number. The palette must not be empty, since the result is
    // dereferenced.
    const auto best = std::ranges::min_element(
        palette, {}, [&](const PaletteEntry& entry) { return Difference(entry, color); });
    const int bestNumber = best - palette.begin();
    if (Difference(*best, color) == 0) return bestNumber;
    // No pixel shows this colour, so a best fit would be of no use and entry 0 will do.
    if (!used) {
        remarks.push_back("**- Bogus color #" + IntToStr(number) + "(r=" + IntToStr(color.Red) + ",g=" +
                          IntToStr(color.Green) + ",b=" + IntToStr(color.Blue) + ") remapped to black.");
        return 0;
    }
    remarks.push_back("**- Unable to MAP color #" + IntToStr(number) + " " + Bracketed(color));
    remarks.push_back("    Mapped in best-fit #" + IntToStr(bestNumber) + Bracketed(*best));
    return bestNumber;
}

}  // namespace

MappedPicture MapToPalette(const BmpFile& bmp, const Palette& palette) {
    MappedPicture mapped{bmp.Picture};
    const auto used = UsedColors(bmp.Picture);
    // Starts as all zeros, so a pixel number beyond the BMP's own colours would become 0.
    char mapping[MaxPaletteEntries]{};
    for (std::size_t i = 0; i < bmp.Colors.size(); ++i)
        mapping[i] = MapColor(i, bmp, palette, used[i], mapped.Remarks);
    // Runs over the filling of the rows as well; those bytes are changed too, but they are no part
    // of the picture.
    for (char& pixel : mapped.Picture.Pixels) pixel = mapping[static_cast<unsigned char>(pixel)];
    return mapped;
}

std::vector<std::string> DescribePalette(const Palette& palette) {
    std::vector<std::string> lines;
    for (const PaletteEntry& color : palette) {
        // The lines made so far give the number of this colour, counted from 0.
        std::string line = PadLeft(IntToStr(lines.size()), 4);
        for (const int part : {color.Red, color.Green, color.Blue}) line += PadLeft(IntToStr(part), 6);
        lines.push_back(line);
    }
    return lines;
}
