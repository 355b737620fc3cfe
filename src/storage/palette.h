// ZARVGA.PAL, the colours that the pixels of every library picture stand for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fields.h"

constexpr std::string_view PaletteFile = "ZARVGA.PAL";
constexpr std::size_t MaxPaletteEntries = 256;

/// Also an entry of a BMP file's colour table.
struct PaletteEntry {
    Byte Blue, Green, Red, Unused;
};
static_assert(sizeof(PaletteEntry) == 4);

using Palette = std::vector<PaletteEntry>;

/// Nothing unless the file holds the 1 to 256 entries that it announces.
std::optional<Palette> ParsePalette(std::string_view content);
std::string PaletteBytes(const Palette& palette);
/// A missing or damaged file is an unexpected file error.
Palette ReadPalette();
