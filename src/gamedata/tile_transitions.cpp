/*
 * Writes a map cell and the eight around it as ones and zeros and looks for a pattern that fits,
 * which gives the variant of the tile. The terrain's transition kind decides which pattern tables
 * are tried and in what order; textured terrains read a random field instead. BuildTileBlendSets
 * must run before CellPicture, as it fills that field and the table of which terrains blend with
 * which.
 */
#include "gamedata/tile_transitions.h"

#include <bitset>
#include <span>
#include <string_view>
#include <utility>

#include "common/random.h"
#include "gamedata/data_set.h"

namespace {

enum class Transition { None = 0, Edges = 1, EdgesAndCorners = 2, Path = 3, Vertical = 4, Texture = 5 };

/// Three rows of three neighbours: 1 must blend, 0 must not, 2 may do either.
struct Pattern {
    // North row first, west to east; the spaces between rows are compared too.
    std::string_view Rows;
    int Variant;
};

constexpr Pattern InnerCorners[] = {
    {"111 111 110", 12}, {"110 111 111", 13}, {"111 111 011", 14}, {"011 111 111", 15},
    {"110 111 110", 16}, {"010 111 111", 17}, {"011 111 011", 18}, {"111 111 010", 19},
};
constexpr Pattern Sides[] = {
    {"212 111 212", 2}, {"212 011 212", 3}, {"212 111 202", 4}, {"212 110 212", 5},  {"202 111 212", 6},
    {"202 011 212", 7}, {"212 011 202", 8}, {"202 110 212", 9}, {"212 110 202", 10},
};
constexpr Pattern Strips[] = {{"212 010 222", 11}, {"222 010 212", 11}};
constexpr Pattern PathEnds[] = {
    {"212 010 212", 11}, {"202 010 212", 12}, {"212 010 202", 13}, {"202 011 202", 14}, {"202 110 202", 15},
};
/// For whatever no pattern matches, such as a strip from west to east.
constexpr int PlainVariant = 1;

constexpr int TexturePeriod = 16, TextureCount = 4;
/// Only a quarter of the field is read, but all of it is drawn, so that the draws after it fall the same in a
/// seeded run.
constexpr int VariationFieldSize = 32;

// Indexed by the terrain being drawn, then by its neighbour; the two directions can differ.
Slots<std::bitset<TTerrainTable::Count>, TTerrainTable::Count, 0> TileBlendSets;
Slots<Slots<int, VariationFieldSize, 0>, VariationFieldSize, 0> TileVariationField;

Transition TransitionOf(const TTerrainDef& terrain) {
    // The kind starts at bit 3: masked flags of 24 give 3, Path.
    return static_cast<Transition>((terrain.TerrainFlags & terrain_flag::TransitionKind) >> 3);
}

bool Blends(const TTerrainDef& terrain, const TTerrainDef& other) {
    const int flags = terrain.TerrainFlags, group = flags & terrain_flag::BlendGroup;
    // Zero means no group; without that test, two terrains outside any group would blend.
    return (group != 0 && group == (other.TerrainFlags & terrain_flag::BlendGroup)) ||
           (flags & terrain_flag::BlendsWithEntrances && other.EnterCode != 0) ||
           (flags & terrain_flag::BlendsWithMarked && other.TerrainFlags & terrain_flag::BlendMark);
}

bool Matches(std::string_view pattern, std::string_view neighbours) {
    return std::ranges::equal(pattern, neighbours,
                              [](char want, char is) { return want == '2' || want == is; });
}

int MatchVariant(std::string_view neighbours, std::initializer_list<std::span<const Pattern>> tables) {
    // The first match wins. "111 111 110" also fits the first of Sides, so InnerCorners must come
    // before it to give 12 rather than 2.
    for (const auto table : tables) {
        for (const Pattern& pattern : table) {
            if (Matches(pattern.Rows, neighbours)) return pattern.Variant;
        }
    }
    return PlainVariant;
}

/// In the form of a pattern.
std::string Neighbourhood(Place cell, int terrain, const std::function<int(Place)>& terrainOf) {
    std::string rows;
    for (int y = cell.Y - 1; y <= cell.Y + 1; ++y) {
        if (!rows.empty()) rows += ' ';
        for (int x = cell.X - 1; x <= cell.X + 1; ++x) {
            // Cells west or north of the map count as not blending and are not asked for. There is
            // no such test for the far edges, so terrainOf must cope with positions one past them.
            rows += x >= 1 && y >= 1 && TileBlendSets[terrain][terrainOf({cell.Level, x, y})] ? '1' : '0';
        }
    }
    return rows;
}

int TileVariant(Place cell, int terrain, const std::function<int(Place)>& terrainOf) {
    const auto around = [&] { return Neighbourhood(cell, terrain, terrainOf); };
    switch (TransitionOf(TerrainTable[terrain])) {
        case Transition::Edges: return MatchVariant(around(), {Sides, Strips});
        case Transition::EdgesAndCorners: return MatchVariant(around(), {InnerCorners, Sides, Strips});
        case Transition::Path: return MatchVariant(around(), {Sides, PathEnds});
        case Transition::Vertical: return Matches("212 222 212", around()) ? 2 : PlainVariant;
        // Taken from the position, so a cell keeps its texture on each redraw; columns 3 and 19
        // share theirs.
        case Transition::Texture: return TileVariationField[cell.X % TexturePeriod][cell.Y % TexturePeriod];
        default: return 0;
    }
}

}  // namespace

void BuildTileBlendSets() {
    static bool built = false;
    // A second run would draw random numbers again and change the textures. The flag is set before
    // the terrains are read, so a call made too early cannot be made good later.
    if (std::exchange(built, true)) return;
    for (auto& row : TileVariationField) {
        for (int& variant : row) variant = Random(TextureCount) + 1;
    }
    for (int terrain = 1; TerrainTable.Has(terrain); ++terrain) {
        if (TransitionOf(TerrainTable[terrain]) == Transition::None) continue;
        for (int other = 1; TerrainTable.Has(other); ++other) {
            // The terrain itself counts, which gives the 1 in the middle of the patterns.
            TileBlendSets[terrain][other] =
                other == terrain || Blends(TerrainTable[terrain], TerrainTable[other]);
        }
    }
}

CellTile CellPicture(Place cell, const std::function<int(Place)>& terrainOf) {
    const int terrain = terrainOf(cell);
    return {TerrainTable[terrain].PicNum, TileVariant(cell, terrain, terrainOf)};
}
