// Carries out the statements of the drawing notation, which docs/art.md describes.
#pragma once

#include <map>

#include "tools/mkworld/art/canvas.h"

namespace mkworld::art {

using Statements = std::vector<Line>;
using Parts = std::map<std::string, Statements>;

struct Sheet {
    int Width, Height;
    Seed FirstSeed;
    int Variant = 0;                      // of a tile
    std::string_view Joined = AllJoined;  // as for TileArea
};

Bitmap PaintPicture(const Statements& statements, const Sheet& sheet, const Parts& parts,
                    NamedPalette& palette);

}  // namespace mkworld::art
