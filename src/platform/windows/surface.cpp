/*
 * Does the clipping and pixel copying that fonts and frames build on. Areas are cut to the surface
 * before memory is touched, or go through Put and At, so callers may pass places that lie partly
 * or wholly outside. Nothing here locks, so threads must not share a surface while one of them
 * draws into it.
 */
#include "platform/windows/surface.h"

#include <algorithm>

namespace windows {

Rect Rect::Within(const Rect& other) const {
    const int left = std::max(X, other.X), top = std::max(Y, other.Y);
    const Rect common{left, top, std::min(Right(), other.Right()) - left,
                      std::min(Bottom(), other.Bottom()) - top};
    // Rectangles that do not meet would give a negative size; they give the zero rectangle
    // instead.
    return common.IsEmpty() ? Rect{} : common;
}

Surface::Surface(int width, int height, Pixel color)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(width_ * height_, color) {}

void Surface::Fill(Rect area, Pixel color) {
    area = area.Within(Bounds());
    for (int y = area.Y; y < area.Bottom(); ++y)
        std::fill_n(&pixels_[y * width_ + area.X], area.Width, color);
}

void Surface::Border(Rect area, Pixel topAndLeft, Pixel bottomAndRight) {
    Fill({area.X, area.Y, area.Width, 1}, topAndLeft);
    Fill({area.X, area.Y, 1, area.Height}, topAndLeft);
    // Drawn last, so the top right and bottom left corners take the second colour.
    Fill({area.X, area.Bottom() - 1, area.Width, 1}, bottomAndRight);
    Fill({area.Right() - 1, area.Y, 1, area.Height}, bottomAndRight);
}

Rect Surface::Copy(const Surface& picture, Rect place) {
    const Rect area = place.Within({place.X, place.Y, picture.width_, picture.height_}).Within(Bounds());
    Rect changed;
    for (int y = area.Y; y < area.Bottom(); ++y) {
        // With the place at X -3, the row is read from the picture's column 3 on.
        const auto source = picture.Row(y - place.Y).subspan(area.X - place.X, area.Width);
        Pixel* target = &pixels_[y * width_ + area.X];
        if (std::equal(source.begin(), source.end(), target)) continue;
        std::copy(source.begin(), source.end(), target);
        // If only rows 2 and 5 differ, the result is Y 2 with height 4, rows between included.
        if (changed.IsEmpty()) changed = {area.X, y, area.Width, 0};
        changed.Height = y + 1 - changed.Y;
    }
    return changed;
}

void Surface::Stretch(const Surface& picture, Rect place) {
    for (int y = 0; y < place.Height; ++y) {
        for (int x = 0; x < place.Width; ++x) {
            // Takes the nearest source pixel: from width 4 to 8, column 5 reads column 2. An empty
            // place never reaches the division.
            Put(place.X + x, place.Y + y,
                picture.At(x * picture.width_ / place.Width, y * picture.height_ / place.Height));
        }
    }
}

}  // namespace windows
