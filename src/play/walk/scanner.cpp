/*
 * Lists what lies within a circle around the player: landmarks, living players, fortresses, and
 * last the share of each terrain. ScanTerrain does two jobs in one pass, printing landmarks as it
 * meets them and returning the counts that ShowComposition needs at the end. Places are printed
 * through ShowDistanceAndBearing, measured from the player. The scanner item itself matters just
 * for the deep scan, which adds hidden fortresses.
 */
#include "play/walk/scanner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "door/caller.h"
#include "door/output.h"
#include "door/pictel.h"
#include "door/pictures.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"

namespace {

namespace text {
constexpr TextId Title{1446}, Scanning{427}, DeepScan{1445};
constexpr TextId Landmark{422}, LandmarkAt{423}, Player{416}, Fortress{424}, HiddenFortress{417};
constexpr TextId Bearing{425}, BearingEnd{426};
constexpr TextId Composition{428};
}  // namespace text

constexpr std::string_view TitlePicture = "RUNSCAN";
constexpr int ScanRadius = 20;
/// A terrain with fewer squares on its level is a landmark, and so are the two that follow.
constexpr int CommonFrom = 5;
constexpr int AlwaysReported[] = {9, 10};

/// Squares, by terrain.
using Census = Slots<int, TTerrainTable::Count, 0>;

std::string WithOneDecimal(double value) {
    // Rounding comes before the split, so that a carry reaches the whole part: 2.96 becomes 30
    // tenths and prints as 3.0.
    const std::int64_t tenths = Round(value * 10);
    return IntToStr(tenths / 10) + '.' + IntToStr(tenths % 10);
}

bool IsInRange(Place place) {
    return place.Level == CurrentUser.MapLevel &&
           SquaredDistance(place, PlayerPlace()) <= ScanRadius * ScanRadius;
}

void ShowDistanceAndBearing(TextId what, Place place) {
    const Place here = PlayerPlace();
    // The place goes first and the player second; swapping them would turn the bearing round.
    Print(what, PadRight(WithOneDecimal(DistanceBetween(place.X, place.Y, here.X, here.Y)), 4), text::Bearing,
          WithOneDecimal(BearingTo(place.X, place.Y, here.X, here.Y)), text::BearingEnd);
}

Census CountLevel(int level) {
    Census census;
    for (int x = 1; x <= MaxMapSize; ++x) {
        for (int y = 1; y <= MaxMapSize; ++y) ++census[TerrainAt({level, x, y})];
    }
    return census;
}

void ShowScannedTerrain(int terrain, Place square) {
    Print(text::Landmark, PadRight(Cut(TerrainTable[terrain].TerrainName, 13), 14));
    ShowDistanceAndBearing(text::LandmarkAt, square);
}

/// Reports the landmarks in range, and counts all that is.
Census ScanTerrain() {
    const Place here = PlayerPlace();
    // Rarity is judged over the whole level, not the scanned circle, where a common terrain may
    // happen to show a single square.
    const Census level = CountLevel(here.Level);
    Census near;
    for (int x = here.X - ScanRadius; x <= here.X + ScanRadius; ++x) {
        for (int y = here.Y - ScanRadius; y <= here.Y + ScanRadius; ++y) {
            const Place square{here.Level, x, y};
            const int terrain = TerrainAt(square);
            // The loops run over a square of 41 by 41, from which the range check cuts the
            // corners. Terrain 0 is neither reported nor counted.
            if (terrain == 0 || !IsInRange(square)) continue;
            ++near[terrain];
            // Up to 4 squares on the level make a landmark, and each of them in range gets its own
            // report.
            if (level[terrain] < CommonFrom || std::ranges::count(AlwaysReported, terrain) > 0) {
                ShowScannedTerrain(terrain, square);
            }
        }
    }
    return near;
}

void ScanPlayers() {
    for (const TPlayerPosition& position : PlayerPositionTable) {
        if (position.Alive && IsInRange(PlaceOf(position)))
            ShowDistanceAndBearing(text::Player, PlaceOf(position));
    }
}

void ScanFortresses(bool deep) {
    for (int number = 1; number <= MaxFortresses; ++number) {
        const Place place = PlaceOf(FortressTable[number]);
        if (!FortressTable[number].Active || !IsInRange(place)) continue;
        // A fortress with the hidden item in stock is left out of a plain scan without a word, and
        // a deep scan reports it under a different text.
        if (FindSpecialStockSlot(number, special_bit::Hidden) == 0) {
            ShowDistanceAndBearing(text::Fortress, place);
        } else if (deep) {
            ShowDistanceAndBearing(text::HiddenFortress, place);
        }
    }
}

void ShowComposition(const Census& near) {
    constexpr int LastStartColumn = 70;
    const int scanned = std::accumulate(near.begin(), near.end(), 0);
    Print(text::Composition);
    for (int terrain = 1; near.Has(terrain); ++terrain) {
        // The share is of the squares counted in range. Of 1257 squares, 6 come to 0.48 percent
        // and are dropped as 0, while 7 come to 0.56 and show as 1.
        const std::int64_t percent = Round(SafeDivide(near[terrain] * 100, scanned));
        if (percent < 1) continue;
        if (WhereX() == 1) WriteText("  ");
        Print(Ink{color::LightGreen}, PadRight(Cut(TerrainTable[terrain].TerrainName, 12), 13, '.'), ':',
              Ink{color::White}, PadRight(' ' + IntToStr(percent) + '%', 5));
        // An entry takes 13 + 1 + 5 = 19 columns. From column 3, four of them end with the cursor
        // at 79, past the limit, so a line holds four.
        if (WhereX() > LastStartColumn) NewLine();
    }
    if (WhereX() > 1) NewLine();
}

}  // namespace

double DistanceBetween(int x1, int y1, int x2, int y2) { return std::hypot(x1 - x2, y1 - y2); }

double BearingTo(int x1, int y1, int x2, int y2) {
    // The instrument's own value, which its readings show in the last digit.
    constexpr double Pi = 3.14;
    // Y grows southwards, hence the reversed order for north.
    const int east = x1 - x2, north = y2 - y1;
    // Keeps the division below from meeting a zero; the player's own square reads as 0.
    if (east == 0) return north < 0 ? 180 : 0;
    const double angle = std::atan(static_cast<double>(north) / east) * 180 / Pi;
    // Degrees run clockwise from north. The arctangent covers just half a circle, so the side is
    // chosen here: due east gives 90 - 0, due west 270 - 0.
    return (east > 0 ? 90 : 270) - angle;
}

void RunTerrainScanner(const TItem& scanner) {
    ClearScreen();
    if (Caller.AnsiEnabled && PictureInLibrary(TitlePicture)) {
        ShowPicture(TitlePicture);
        NewLine();
    } else {
        Print(text::Title);
    }
    // Both conditions count: the right kind of item, and the lowest bit of its first value, which
    // 3 has and 2 has not.
    const bool deep = scanner.Application == application::Scanner && scanner.Var1 & 1;
    Print(text::Scanning);
    if (deep) Print(text::DeepScan);
    NewLine();
    const Census near = ScanTerrain();
    ScanPlayers();
    ScanFortresses(deep);
    ShowComposition(near);
}
