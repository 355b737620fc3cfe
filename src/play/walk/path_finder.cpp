/*
 * Finds the shortest walk between two squares of one level and turns its first step into a compass
 * direction. The search spreads from the start in rounds, marking each square it reaches with its
 * count of squares from there, and TraceBack then follows falling marks from the target to the
 * start. ShowDirectionDevice runs this afresh from the player's place at each call, and clears
 * NavigationTarget once no further step can be named.
 */
#include "play/walk/path_finder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "gamedata/game_texts.h"
#include "gamedata/laptop.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "script/hooks.h"

namespace {

namespace text {
constexpr TextId OtherLevel{1246}, Arrived{1258}, TooFar{1924}, NoPath{1251};
constexpr TextId GoNorth{1247}, GoSouth{1248}, GoEast{1249}, GoWest{1250};
}  // namespace text

/// The search keeps within this many squares of the start, on each axis.
constexpr int SearchRadius = 50;
/// In squares, with both ends.
constexpr int LongestPath = 127;

/// The number of squares on the shortest path to each square; 0 where the search has not been.
class Marks {
public:
    // Squares off the grid read as 0, so TraceBack may look at the neighbours of an edge square.
    // Set has no such check; its callers must make it.
    int At(Place square) const { return IsWithinGrid(square) ? grid_[square.X][square.Y].get() : 0; }
    void Set(Place square, int mark) { grid_[square.X][square.Y] = mark; }

private:
    TMapFile grid_;
};

std::array<Place, 4> Neighbours(Place p) {
    return {
        {{p.Level, p.X - 1, p.Y}, {p.Level, p.X + 1, p.Y}, {p.Level, p.X, p.Y - 1}, {p.Level, p.X, p.Y + 1}}};
}

bool IsInWindow(Place square, Place start) {
    return IsWithinGrid(square) && std::abs(square.X - start.X) <= SearchRadius &&
           std::abs(square.Y - start.Y) <= SearchRadius;
}

/// By terrain; nothing until the scripts have been asked.
using Passability = Slots<std::optional<bool>, TTerrainTable::Count, 0>;

bool PassableCached(Passability& answers, Place square) {
    // The answer for the first square met of a terrain holds for all others of it, until the
    // search ends.
    std::optional<bool>& answer = answers[TerrainAt(square)];
    if (!answer) answer = HookMoveOk(square, true);
    return *answer;
}

std::vector<Place> TraceBack(const Marks& marks, Place target) {
    // An unmarked target has mark 0 and so gives an empty path.
    std::vector<Place> path(marks.At(target), target);
    for (int mark = std::ssize(path) - 1; mark >= 1; --mark) {
        const auto around = Neighbours(path[mark]);
        // The mark is one more than the index: for a target marked 3, path[2] is the target,
        // path[1] a neighbour marked 2 and path[0] the start. The find cannot fail, since a square
        // gets its mark from a neighbour with the mark one lower.
        path[mark - 1] = *std::ranges::find(around, mark, [&](Place square) { return marks.At(square); });
    }
    return path;
}

TextId Heading(Place from, Place to) {
    if (to.Y != from.Y) return to.Y < from.Y ? text::GoNorth : text::GoSouth;
    return to.X > from.X ? text::GoEast : text::GoWest;
}

/// Tells whether there is still a way to go.
bool PrintReading(Place here, Place target) {
    if (!HasLaptopFeature(CurrentUser, laptop_feature::DirectionDevice)) {
        PrintLine("No dev");
        return false;
    }
    if (here.Level != target.Level || here == target) {
        Print(here == target ? text::Arrived : text::OtherLevel);
        return false;
    }
    const PathSearch search = FindPathDistances(here, target);
    if (search.Path.empty()) {
        Print(search.OutOfRange ? text::TooFar : text::NoPath);
        return false;
    }
    // Path[1] exists: here and target differ, so a path that was found has at least two squares.
    Print(Heading(here, search.Path[1]));
    return true;
}

}  // namespace

PathSearch FindPathDistances(Place from, Place to, const std::function<bool(Place)>& passable) {
    to.Level = from.Level;
    if (!IsWithinGrid(from) || !IsInWindow(to, from)) return {.OutOfRange = true};
    Marks marks;
    // The start counts as 1, since 0 means unvisited. If it is also the target, the loop is
    // skipped and the path is that one square.
    marks.Set(from, 1);
    std::vector<Place> frontier{from}, next;
    for (int mark = 2; mark <= LongestPath && marks.At(to) == 0; ++mark) {
        for (const Place square : frontier) {
            for (const Place neighbour : Neighbours(square)) {
                // The target is tested like any other square, so an impassable one has no path.
                if (!IsWithinGrid(neighbour) || marks.At(neighbour) != 0 || !passable(neighbour)) continue;
                marks.Set(neighbour, mark);
                // A square just outside the window may be marked, but the search does not go on
                // from it.
                if (IsInWindow(neighbour, from)) next.push_back(neighbour);
            }
        }
        // The order decides which square of a terrain the scripts are asked about.
        std::ranges::sort(next, {}, [](Place square) { return square.X * (MaxMapSize + 1) + square.Y; });
        frontier.swap(next);
        next.clear();
    }
    return {.Path = TraceBack(marks, to)};
}

PathSearch FindPathDistances(Place from, Place to) {
    Passability answers;
    return FindPathDistances(from, to, [&](Place square) { return PassableCached(answers, square); });
}

void ShowDirectionDevice() {
    const Place target = NavigationTarget;
    if (target.Level == 0 || target.X == 0 || target.Y == 0) return;
    if (!PrintReading(PlayerPlace(), target)) NavigationTarget = {};
}
