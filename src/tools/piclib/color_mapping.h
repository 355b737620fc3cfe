// Brings a BMP file's pixels from its own colours to those of the game's palette.
#pragma once

#include <string>
#include <vector>

#include "storage/bmp_file.h"

struct MappedPicture {
    Bitmap Picture;
    std::vector<std::string> Remarks;  // on the colours that the palette lacks
};

MappedPicture MapToPalette(const BmpFile& bmp, const Palette& palette);
/// The lines of PAL.TXT.
std::vector<std::string> DescribePalette(const Palette& palette);
