/*
 * Measures and draws text from glyph pictures, and derives wider or proportional fonts from a
 * fixed one. Both derivations build a new Font through Surface's clipped access, so columns that
 * fall outside a glyph come out blank. Characters are taken as unsigned, since codes above 127
 * could otherwise give a negative index.
 */
#include "platform/windows/font.h"

#include <algorithm>

namespace windows {
namespace {

constexpr int FirstShade = 0xB0, FirstLine = 0xB3, LastBlock = 0xDF;

/// Which column of a glyph shows in a column of its wider cell.
int SourceColumn(int code, int column, int glyphWidth, int cellWidth) {
    // An 8 pixel glyph in a 10 pixel cell starts at column 1. Column 0 then maps to -1, which is
    // blank for a letter, but is clamped to 0 for a line or block. Shades repeat their first two
    // columns instead.
    const int centred = column - (cellWidth - glyphWidth) / 2;
    if (code < FirstShade || code > LastBlock) return centred;
    return code < FirstLine ? column % 2 : std::clamp(centred, 0, glyphWidth - 1);
}

bool HasInk(const Surface& glyph, int column) {
    for (int y = 0; y < glyph.Height(); ++y) {
        if (glyph.At(column, y)) return true;
    }
    return false;
}

}  // namespace

int Font::Width(std::string_view text) const {
    int width = 0;
    for (const unsigned char code : text) width += Glyphs[code].Width();
    return width;
}

void Font::Draw(Surface& target, Rect place, std::string_view text, Pixel color) const {
    int left = place.X;
    for (const unsigned char code : text) {
        const Surface& glyph = Glyphs[code];
        // A glyph never starts left of the place or above it, so clipping cuts only its right and
        // bottom, and x counts glyph columns directly.
        const Rect area = Rect{left, place.Y, glyph.Width(), glyph.Height()}.Within(place);
        for (int y = 0; y < area.Height; ++y) {
            const auto row = glyph.Row(y);
            for (int x = 0; x < area.Width; ++x) {
                if (row[x]) target.Put(left + x, place.Y + y, color);
            }
        }
        left += glyph.Width();
    }
}

Font Widened(const Font& font, int cellWidth) {
    Font wide;
    for (int code = 0; code < 256; ++code) {
        const Surface& glyph = font.Glyphs[code];
        wide.Glyphs[code] = Surface(cellWidth, glyph.Height());
        for (int y = 0; y < glyph.Height(); ++y) {
            for (int x = 0; x < cellWidth; ++x) {
                wide.Glyphs[code].Put(x, y, glyph.At(SourceColumn(code, x, glyph.Width(), cellWidth), y));
            }
        }
    }
    return wide;
}

Font Proportional(const Font& font, int lineHeight) {
    Font narrow;
    for (int code = 0; code < 256; ++code) {
        const Surface& glyph = font.Glyphs[code];
        int left = 0, right = glyph.Width();
        if (code < '0' || code > '9') {
            while (left < right && !HasInk(glyph, left)) ++left;
            while (left < right && !HasInk(glyph, right - 1)) --right;
            // One blank column follows the ink as spacing. A glyph without ink, such as the space,
            // gets half its width plus one: 5 of 8.
            right += left == right ? glyph.Width() / 2 + 1 : 1;
        }
        narrow.Glyphs[code] = Surface(right - left, lineHeight);
        // The negative X pushes the empty left columns out of the new surface. An odd spare row
        // goes above: 16 rows in a line of 19 start at row 2.
        narrow.Glyphs[code].Copy(glyph, {-left, (lineHeight - glyph.Height() + 1) / 2, right, lineHeight});
    }
    return narrow;
}

}  // namespace windows
