/*
 * Measures, searches and describes places on the level maps. The searches walk over cells and test
 * each one, while the start and anchor functions read fixed points from the world and level
 * records. Squared distances are compared where possible, so a root is taken only for a distance
 * in squares.
 */
#include "gamedata/places.h"

#include <cmath>
#include <vector>

#include "common/random.h"
#include "gamedata/data_set.h"
#include "gamedata/level_maps.h"
#include "platform/os/clock.h"

namespace {

namespace text {
/// By whether x, and then y, falls, stays or grows.
constexpr TextId Directions[3][3] = {
    {{2879}, {2875}, {2877}},
    {{2874}, {2881}, {2873}},
    {{2880}, {2876}, {2878}},
};
}  // namespace text

constexpr int KeepAwayDistance = 20;
constexpr int WidestRadius = 181;

// Gives an index for the direction table: from 5 to 3 is 0, no change is 1, from 3 to 5 is 2.
int Trend(int from, int to) { return 1 + (to > from) - (to < from); }

std::string Digits(int number, int count) { return PadLeft(IntToStr(number), count, '0'); }

}  // namespace

std::int64_t SquaredDistance(Place a, Place b) {
    // Widened before subtracting, and clamped afterwards, so that extreme coordinates cannot
    // overflow.
    const std::int64_t dx = std::int64_t{a.X} - b.X, dy = std::int64_t{a.Y} - b.Y;
    return ClampedSum(ClampedProduct(dx, dx), ClampedProduct(dy, dy));
}

TextId DirectionString(Place from, Place to) {
    return text::Directions[Trend(from.X, to.X)][Trend(from.Y, to.Y)];
}

Place LevelOrigin(int level) { return {level, LevelRecord(level).OriginX, LevelRecord(level).OriginY}; }

int DistanceFromOrigin(Place place) {
    return Round(std::sqrt(SquaredDistance(place, LevelOrigin(place.Level))));
}

std::optional<Place> FindTerrain(int terrain) {
    if (terrain < 1 || terrain > 10) terrain = 1;
    // The scan runs backwards, so the first hit is the last such cell and the search can stop
    // there.
    for (int level = LevelCount; level >= 1; --level) {
        for (int x = LevelWidth(level); x >= 1; --x) {
            for (int y = LevelHeight(level); y >= 1; --y) {
                if (TerrainAt({level, x, y}) == terrain) return Place{level, x, y};
            }
        }
    }
    return {};
}

std::optional<Place> FindPlaceInArea(Place centre, int radius, bool keepAway, int mask) {
    // The limit also bounds the work: at radius 181 the scan covers 363 by 363 cells, and the
    // squared radius is 32761.
    if (radius < 0 || radius > WidestRadius) return {};
    const auto suits = [&](Place cell) {
        // The loops below cover a square; this cuts it to a circle and drops cells off the map
        // before their terrain is looked up.
        if (!IsOnMap(cell) || SquaredDistance(cell, centre) > radius * radius) return false;
        // Without keepAway the mask is ignored too.
        if (!keepAway) return true;
        // A distance of exactly 20 passes. Only the low byte of the flags is compared, so a mask
        // with a higher bit, such as 0x100, rejects every cell.
        return SquaredDistance(cell, LevelOrigin(cell.Level)) >= KeepAwayDistance * KeepAwayDistance &&
               (TerrainDefAt(cell).TerrainFlags & 0xFF & mask) == mask;
    };
    std::vector<Place> cells;
    for (int x = centre.X - radius; x <= centre.X + radius; ++x) {
        for (int y = centre.Y - radius; y <= centre.Y + radius; ++y) {
            if (suits({centre.Level, x, y})) cells.push_back({centre.Level, x, y});
        }
    }
    if (cells.empty()) return {};
    // One draw from the collected cells gives each the same weight; the check before it keeps
    // Random from being asked for a choice among none.
    return cells[Random(cells.size())];
}

Place WorldStart() { return {WorldData.WorldStartMap, WorldData.WorldStartX, WorldData.WorldStartY}; }

void SetStartPosition(TUserRecord& user) { MoveTo(user, WorldStart()); }

std::optional<Place> LevelStartPoint(int level) {
    const TLevelRecord& record = LevelRecord(level);
    // A zero in either coordinate means that the level has no start, and the last level is never
    // given one.
    if (level == LevelCount || record.StartX == 0 || record.StartY == 0) return {};
    return Place{level, record.StartX, record.StartY};
}

bool ResolveAnchorPoint(TUserRecord& user) {
    // An anchor counts only when all three parts are set; a partial one is replaced as a whole.
    if (user.AnchorLevel != 0 && user.AnchorX != 0 && user.AnchorY != 0) return true;
    std::optional<Place> start = LevelStartPoint(user.MapLevel);
    if (!start) start = LevelStartPoint(1);
    // The record is still unchanged here, so a failed call leaves no half-set anchor.
    if (!start) return false;
    user.AnchorLevel = start->Level;
    user.AnchorX = start->X;
    user.AnchorY = start->Y;
    return true;
}

std::string LocationText(Place place) {
    return "C-" + IntToStr(place.Level) + ',' + Digits(place.X, 3) + ',' + Digits(place.Y, 3) + ": ";
}

std::string CoordinatesText(Place place) {
    return IntToStr(place.Level) + ',' + IntToStr(place.X) + ',' + IntToStr(place.Y);
}

std::string DateTimeText() {
    // These slots count from 1, so the month number is the index without a shift.
    constexpr Slots<const char*, 12> Months{
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};
    // The clock is read once, so that all parts belong to the same moment.
    const os::DateTime now = os::Now();
    return Digits(now.Day, 2) + ' ' + Months[now.Month] + ' ' + Digits(now.Year % 100, 2) + "  " +
           Digits(now.Hour, 2) + ':' + Digits(now.Minute, 2) + ':' + Digits(now.Second, 2);
}
