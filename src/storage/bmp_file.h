// Pictures of one byte a pixel, and the BMP files that bring them into the libraries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/palette.h"

constexpr std::size_t MaxPixelBytes = 64000;

/// The rows run from the bottom up, each filled up to a multiple of four bytes.
struct Bitmap {
    int Width = 0, Height = 0;
    std::string Pixels;

    std::size_t RowSize() const { return (static_cast<std::size_t>(Width) + 3) / 4 * 4; }
    std::size_t PixelSize() const { return RowSize() * Height; }
    /// Where a pixel lies in Pixels; y counts from the top.
    std::size_t IndexOf(int x, int y) const { return (Height - 1 - y) * RowSize() + x; }
};

struct BmpFile {
    Bitmap Picture;
    Palette Colors;
};

/// Nothing unless it is a whole, uncompressed 8-bit picture of at most MaxPixelBytes.
std::optional<BmpFile> ParseBmp(std::string_view content);
/// Its headers are sound, but the file ends before its pixels do.
bool BmpIsCutShort(std::string_view content);
std::string BmpBytes(const BmpFile& bmp);
