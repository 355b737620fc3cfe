// Fonts as plain pictures of the characters of code page 437, so that any thread can draw text.
#pragma once

#include <array>
#include <string_view>

#include "platform/windows/surface.h"

namespace windows {

struct Font {
    std::array<Surface, 256> Glyphs;  // all of one height; a pixel that is not 0 is ink

    int Height() const { return Glyphs[0].Height(); }
    int Width(std::string_view text) const;
    /// Draws the ink alone, from the place's corner on and only inside the place.
    void Draw(Surface& target, Rect place, std::string_view text, Pixel color) const;
};

/// The font in wider cells. Lines, blocks and shades are drawn out to the edges, so that they still join.
Font Widened(const Font& font, int cellWidth);
/// Each character but the digits takes only the width of its ink, and is centred in a line of that height.
Font Proportional(const Font& font, int lineHeight);

}  // namespace windows
