// A picture in full colour on which shapes are painted, and which is then dithered to the palette.
#pragma once

#include <optional>

#include "storage/bmp_file.h"
#include "tools/mkworld/art/colors.h"
#include "tools/mkworld/art/shapes.h"

namespace mkworld::art {

/// Marks in a second colour.
struct Texture {
    enum class Kind { Mottle, Cracks, Waves };

    Kind Pattern;
    Color Ink;
    Point Size;
    float Amount;  // from 0 to 1
};

/// How a shape is painted. Lengths are in pixels, and 0 turns an effect off.
struct Paint {
    enum class Flow { Down, Across, Outward };

    std::vector<Color> Stops;
    Flow Direction = Flow::Down;
    std::vector<Texture> Textures;
    Point Bricks;
    float Alpha = 1;
    float Softness = 0;   // of the edge
    float Roughness = 0;  // of the edge
    float Rounding = 0;   // how far in from the edge it is lit as a solid; never beyond its middle
    float Relief = 0;     // the size of lit bumps
    float Grain = 0;      // in percent of the brightness
    bool Outlined = false;
    bool Glows = false;  // it adds light to what lies below
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    Point Size() const { return {float(width_), float(height_)}; }
    void Draw(const Shape& shape, const Paint& paint, Seed seed);
    Bitmap Dithered(NamedPalette& palette) const;

private:
    int width_, height_;
    std::vector<Color> pixels_;
};

}  // namespace mkworld::art
