/*
 * Paints shapes in full colour and then reduces the picture to palette numbers. For each shape
 * Draw builds a DistanceField, whose distances are negative inside the outline, and takes from it
 * the ink, the edge and the rounded light, while SurfaceColor gives the gradient, textures,
 * bricks, relief and grain. Pixels may grow brighter than 255 while shapes are stacked; Dithered
 * cuts them off.
 */
#include "tools/mkworld/art/canvas.h"

#include <algorithm>

namespace mkworld::art {
namespace {

// Up and to the left, and of length 1, so that its dot product with a slope of at most 1 stays
// between -1 and 1.
constexpr Point TowardsLight{-0.6f, -0.8f};
constexpr Color Sunlight{255, 244, 214}, Shadow{14, 10, 30};

float Unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From -1, deep shadow, to 1, full light.
Color Lit(Color color, float light) {
    return light > 0 ? (color * (1 + 0.3f * Unit(light))).Towards(Sunlight, 0.22f * Unit(light))
                     : color.Towards(Shadow, 0.7f * Unit(-light));
}

float GradientShare(const Shape& shape, Paint::Flow flow, Point at) {
    const Point size = shape.Last - shape.First;
    const Point share{(at.X - shape.First.X) / std::max(size.X, 1.0f),
                      (at.Y - shape.First.Y) / std::max(size.Y, 1.0f)};
    if (flow == Paint::Flow::Outward) return (share - Point{0.5f, 0.5f}).Length() * 2;
    return flow == Paint::Flow::Across ? share.X : share.Y;
}

float Cover(const Texture& texture, Point at, Seed seed) {
    const Point place{at.X / texture.Size.X, at.Y / texture.Size.Y};
    if (texture.Pattern == Texture::Kind::Mottle) {
        return Unit((Clouds(seed, place) - 0.8f + 0.6f * texture.Amount) * 6 + 0.5f);
    }
    if (texture.Pattern == Texture::Kind::Cracks) {
        // PlateBorder counts in plates, and this turns it into pixels: with plates of 10 by 10, a
        // point 0.01 from a border gets the full ink, and one 0.06 away, or 0.6 pixels, gets none.
        return Unit(1.2f - PlateBorder(seed, place) * (texture.Size.X + texture.Size.Y)) * texture.Amount;
    }
    const float phase = place.Y + 1.6f * Clouds(seed, {place.X, place.Y / 3});
    const float rise = phase - std::floor(phase);
    return rise * rise * texture.Amount;
}

float BrickLight(Point size, Point at, Seed seed) {
    const int row = std::floor(at.Y / size.Y);
    const float along = at.X / size.X + (row & 1) * 0.5f;
    const int column = std::floor(along);
    // The first pixel at the top and at the left of a brick is mortar. With bricks of 10 by 5, the
    // point (3, 7) is in row 1, which is shifted by half a brick: along is 0.8, so it lies 8
    // pixels into column 0.
    if (at.Y - row * size.Y < 1 || (along - column) * size.X < 1) return -0.4f;
    return 0.3f * (Speck(seed, column, row) - 0.5f);
}

/// The colour of a shape at a point, before its edge is lit.
Color SurfaceColor(const Shape& shape, const Paint& paint, Point at, Seed seed) {
    Color color = Gradient(paint.Stops, GradientShare(shape, paint.Direction, at));
    for (const Texture& texture : paint.Textures) {
        // Without a new seed, two textures of one kind and size would mark the same places.
        seed = Mix(seed, 1);
        color = color.Towards(texture.Ink, Cover(texture, at, seed));
    }
    float light = 0;
    if (paint.Bricks.X > 0) light += BrickLight(paint.Bricks, at - shape.First, seed);
    if (paint.Relief > 0) {
        const Point place = at * (1 / paint.Relief);
        // Clouds serve as heights here: ground that falls off towards the light faces it and is
        // lit.
        light += 3.2f * (Clouds(seed, place) - Clouds(seed, place + TowardsLight * 0.14f));
    }
    if (paint.Grain > 0) color = color * (1 + paint.Grain / 50 * (Speck(seed, at.X, at.Y) - 0.5f));
    return Lit(color, light);
}

/// How far each pixel of a box is from a shape's outline.
class DistanceField {
public:
    DistanceField(const Shape& shape, float roughness, Point limit, float margin, Seed seed)
        : Left(std::clamp(shape.First.X - margin, 0.0f, limit.X)),
          Top(std::clamp(shape.First.Y - margin, 0.0f, limit.Y)),
          Right(std::clamp(shape.Last.X + margin, 0.0f, limit.X)),
          Bottom(std::clamp(shape.Last.Y + margin, 0.0f, limit.Y)) {
        for (int y = Top; y < Bottom; ++y) {
            for (int x = Left; x < Right; ++x) {
                const Point at{x + 0.5f, y + 0.5f};
                float distance = shape.Distance(at);
                if (roughness > 0)
                    distance += 2.5f * roughness * (Clouds(seed, at * (1 / (2 + 2 * roughness))) - 0.5f);
                distances_.push_back(distance);
                Depth = std::max(Depth, -distance);
            }
        }
    }

    float At(int x, int y) const {
        // The clamping lets Light look past the rim of the box, which must not be empty.
        return distances_[(std::clamp(y, Top, Bottom - 1) - Top) * (Right - Left) +
                          std::clamp(x, Left, Right - 1) - Left];
    }

    /// As on a solid whose edge curves away over that width.
    float Light(int x, int y, float rounding) const {
        // Depth is at least 0.5, which keeps the width above 0, and it ends the lit band at the
        // shape's middle. With a width of 4, a pixel 1 inside gets a tilt of 0.75; from 4 inwards
        // the tilt is 0, and so is the light.
        const float width = std::min(rounding, Depth), tilt = Unit(1 + At(x, y) / width);
        const int reach = 1 + width / 4;
        const Point outward{At(x + reach, y) - At(x - reach, y), At(x, y + reach) - At(x, y - reach)};
        return (outward.Dot(TowardsLight) / (2 * reach) - 0.2f * tilt) * tilt;
    }

    const int Left, Top, Right, Bottom;
    float Depth = 0.5f;

private:
    std::vector<float> distances_;
};

}  // namespace

void Canvas::Draw(const Shape& shape, const Paint& paint, Seed seed) {
    // The margin has to hold all that is painted outside: ink up to 1.4 pixels, an edge up to 0.5
    // + Softness, and noise that moves the outline by up to 1.25 * Roughness.
    const DistanceField field(shape, paint.Roughness, Size(), 3 + paint.Softness + 2 * paint.Roughness, seed);
    for (int y = field.Top; y < field.Bottom; ++y) {
        for (int x = field.Left; x < field.Right; ++x) {
            Color& pixel = pixels_[y * width_ + x];
            const float distance = field.At(x, y);
            // Ink comes first, as it also lies where the cover is 0; the shape is then painted
            // over its inner part.
            if (paint.Outlined) pixel = pixel.Towards(Shadow, 0.75f * Unit(1.4f - distance) * paint.Alpha);
            float cover = Unit(0.5f - distance / (1 + 2 * paint.Softness));
            if (cover == 0) continue;
            if (paint.Softness > 0) cover *= cover * (3 - 2 * cover);
            Color color = SurfaceColor(shape, paint, {x + 0.5f, y + 0.5f}, seed);
            if (paint.Rounding > 0) color = Lit(color, field.Light(x, y, paint.Rounding));
            pixel = pixel.Towards(paint.Glows ? pixel + color : color, cover * paint.Alpha);
        }
    }
}

Bitmap Canvas::Dithered(NamedPalette& palette) const {
    // Each pixel hands most of its error on to its neighbours; handing on all of it would look restless.
    constexpr float ToRight = 0.4f, ToBelow = 0.3f, ToBelowLeft = 0.15f;
    Bitmap bitmap{width_, height_};
    bitmap.Pixels.resize(bitmap.PixelSize());
    // One row is enough: at pixel x, errors[x] is already from the left neighbour, while errors[x
    // + 1] and errors[x + 2] are still from the pixels above and above to the right. The first and
    // the last place stay zero for the rims.
    std::vector<Color> errors(width_ + 2);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color& pixel = pixels_[y * width_ + x];
            // Cut off at 255 before the errors are added, or the surplus of a glow would spread to
            // its neighbours.
            const Color wanted = Color{std::min(pixel.Red, 255.0f), std::min(pixel.Green, 255.0f),
                                       std::min(pixel.Blue, 255.0f)} +
                                 errors[x] * ToRight + errors[x + 1] * ToBelow + errors[x + 2] * ToBelowLeft;
            const int number = palette.Nearest(wanted);
            errors[x + 1] = wanted + palette.At(number) * -1;
            bitmap.Pixels[bitmap.IndexOf(x, y)] = number;
        }
    }
    return bitmap;
}

}  // namespace mkworld::art
