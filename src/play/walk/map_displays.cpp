/*
 * Two drawing schemes serve three maps. DrawMapBox and ShowLocatorMap share DrawBox, which frames
 * a square area and asks a passed function for the symbol of each square, so the two differ in
 * what they reveal and not in layout. DrawOverviewMap instead packs two rows of squares into each
 * line of half blocks between rulers. Coordinates given by a caller first pass through NearGrid,
 * or, for the locator, through a grid check, before sums are made with them.
 */
#include "play/walk/map_displays.h"

#include <algorithm>

#include "common/weapon_stats.h"
#include "door/output.h"
#include "door/pictel.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/laptop.h"
#include "gamedata/level_maps.h"
#include "gamedata/objects.h"
#include "gamedata/players.h"
#include "gamedata/profile.h"
#include "gamedata/screen_state.h"
#include "play/walk/map_symbols.h"

namespace {

namespace text {
constexpr TextId NoLocation{2014};
constexpr TextId LocatedX{2015}, LocatedY{2016}, LocatedLevel{2017}, LocatedEnd{2018};
}  // namespace text

constexpr int CellWidth = 3;
constexpr int LocatorSize = 19;
/// From any square, a box of this size holds the whole grid.
constexpr int LargestBox = 2 * MaxMapSize + 1;

// symbolOf is called just for squares within the grid; the others become blank cells, so the right
// border stays in place at the map's edge.
void DrawBoxRow(Place first, int size, const auto& symbolOf) {
    Print(Ink{color::DarkGray}, "\xBA ");
    for (int column = 0; column < size; ++column) {
        const Place square{first.Level, first.X + column, first.Y};
        const MapSymbol symbol = IsWithinGrid(square) ? symbolOf(square) : MapSymbol{"", color::LightGray};
        Print(Ink{symbol.Color}, PadRight(symbol.Text, CellWidth));
    }
    PrintLine(Ink{color::DarkGray}, '\xBA');
}

void DrawBox(Place centre, int size, const auto& symbolOf) {
    // The extra 1 matches the blank that each row prints after its left border: 19 cells need 3 *
    // 19 + 1 = 58 characters.
    const std::string edge = Repeat('\xCD', CellWidth * size + 1);
    PrintLine(Ink{color::DarkGray}, '\xC9', edge, '\xBB');
    for (int row = 0; row < size; ++row) {
        // An odd size puts the centre in the middle, 19 giving 9 squares on either side; an even
        // one has one more square before it than after it, 4 giving 2 and 1.
        DrawBoxRow({centre.Level, centre.X - size / 2, centre.Y - size / 2 + row}, size, symbolOf);
    }
    PrintLine(Ink{color::DarkGray}, '\xC8', edge, '\xBC');
}

// Drawing has a side effect: AutoNote runs for each square shown, whatever its symbol. Another
// player hides all else, and a fortress the viewer can see goes before objects lying on its
// square.
MapSymbol ScannedSymbol(Place square, Place viewer) {
    AutoNote(square);
    if (OtherPlayerAt(square)) return {"^^", MapColor(color::LightGreen)};
    if (AnyObjectAt(square) && !VisibleFortressAt(square, viewer)) return {"++", MapColor(color::LightRed)};
    return GroundSymbol(square, viewer);
}

// The overview.

constexpr int OverviewLevel = 1;
constexpr int OverviewColumns = 65, OverviewRows = 38;
constexpr int ColumnsToATick = 10, LinesToATick = 5;

/// A script may give any number; those far from the grid all show the same.
int NearGrid(int coordinate) { return std::clamp(coordinate, -LargestBox, 2 * LargestBox); }

// Three characters precede the first map column, as they do on the map's lines, so column 10 and
// its tick stand at screen column 13.
void DrawRuler(char leftCorner, char tick, char rightCorner, int width) {
    std::string line{' ', leftCorner, '\xC4'};
    for (int column = 1; column <= width; ++column) line += column % ColumnsToATick == 0 ? tick : '\xC4';
    PrintLine(Ink{color::LightBlue}, line, '\xC4', rightCorner);
}

void UseRulerColors() {
    SetColor(color::LightBlue);
    SetBackground(color::Black);
}

/// Two rows of squares in one line: the upper half of a block is its text colour, the lower its background.
void DrawHalfBlocks(Place first, int width, Place marker) {
    const auto colorOf = [&](int x, int y) {
        const Place square{OverviewLevel, x, y};
        return square == marker ? color::Red : TerrainDefAt(square).MapperColor.get();
    };
    // Colours are sent just when they change; starting from unknown makes the first block send
    // both.
    int sentUpper = UnknownColor, sentLower = UnknownColor;
    for (int x = first.X; x < first.X + width; ++x) {
        const int upper = colorOf(x, first.Y), lower = colorOf(x, first.Y + 1);
        if (upper != sentUpper) {
            SetColor(sentUpper = upper);
            // The sequence of a dark text colour resets the background.
            if (upper < color::DarkGray) sentLower = UnknownColor;
        }
        if (lower != sentLower) SetBackground(sentLower = lower);
        WriteText("\xDF");
    }
}

}  // namespace

void DrawMapBox(Place centre, int size) {
    // Done before the box's corner is worked out, so that an extreme number cannot overflow there.
    centre = {centre.Level, NearGrid(centre.X), NearGrid(centre.Y)};
    if (ScreenRecordsAreShown()) UpdateFullScreen(centre, true, PictelActive);
    // A size of 0 or less draws the frame without rows.
    DrawBox(centre, std::clamp(size, 0, LargestBox),
            [&](Place square) { return ScannedSymbol(square, centre); });
}

void ShowLocatorMap(const TItem& item) {
    const ItemStats parts = UnpackItemStats(item.Var1);
    const Place place{parts.Kind, parts.Min, parts.Max};
    // Checked before the screen is cleared, so a place off the grid costs the player nothing but a
    // message.
    if (!IsWithinGrid(place)) return Print(text::NoLocation);
    ClearScreen();
    DrawBox(place, LocatorSize, TerrainSymbol);
    Print(text::LocatedX, place.X, text::LocatedY, place.Y, text::LocatedLevel, place.Level,
          text::LocatedEnd);
}

void DrawOverviewMap(int left, int top, int markerX, int markerY) {
    left = NearGrid(left);
    top = NearGrid(top);
    // The last column is left + width - 1, at most MaxMapSize. Beyond the grid the width falls to
    // 0 or below, and the loops over it do nothing.
    const int width = std::min(OverviewColumns, MaxMapSize + 1 - left);
    const int height = std::min(OverviewRows, MaxMapSize + 1 - top);
    DrawRuler('\xDA', '\xC1', '\xBF', width);
    for (int line = 1; line <= height / 2; ++line) {
        const int y = top + 2 * line - 1;
        const bool tick = line % LinesToATick == 0;
        UseRulerColors();
        WriteText(tick ? " \xB4 " : " \xB3 ");
        DrawHalfBlocks({OverviewLevel, left, y}, width, {OverviewLevel, markerX, markerY});
        // The half blocks leave their own background behind, which would otherwise run on into the
        // border.
        UseRulerColors();
        if (tick) {
            PrintLine(" \xC3 ", Ink{color::Yellow}, y);
        } else {
            PrintLine(" \xB3");
        }
    }
    DrawRuler('\xC0', '\xC2', '\xD9', width);
    SetColor(color::Yellow);
    for (int column = ColumnsToATick; column <= width; column += ColumnsToATick) {
        // The label begins under its tick. With left at 1, column 10 is padded to screen column 13
        // and labelled 10.
        PadToColumn(column + 3);
        Print(left + column - 1);
    }
    NewLine();
}
