// Pictures in memory, of one colour number a pixel. Any thread may draw into one, and nothing is ever drawn
// outside it. Positions count from the top left corner, from 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace windows {

using Pixel = std::uint8_t;
/// 0xRRGGBB for each colour number.
using ColorTable = std::array<std::uint32_t, 256>;

struct Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    Rect Shrunk(int margin) const {
        return {X + margin, Y + margin, Width - 2 * margin, Height - 2 * margin};
    }
    Rect Within(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

class Surface {
public:
    explicit Surface(int width = 0, int height = 0, Pixel color = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    std::span<const Pixel> Row(int y) const { return std::span(pixels_).subspan(y * width_, width_); }

    /// 0 outside.
    Pixel At(int x, int y) const { return Has(x, y) ? pixels_[y * width_ + x] : 0; }
    void Put(int x, int y, Pixel color) {
        if (Has(x, y)) pixels_[y * width_ + x] = color;
    }
    void Fill(Rect area, Pixel color);
    /// The outermost pixels of the area.
    void Border(Rect area, Pixel topAndLeft, Pixel bottomAndRight);
    /// Copies as much of the picture's top left as fits the place, and returns the rows that changed.
    Rect Copy(const Surface& picture, Rect place);
    void Stretch(const Surface& picture, Rect place);

    bool operator==(const Surface&) const = default;

private:
    bool Has(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace windows
