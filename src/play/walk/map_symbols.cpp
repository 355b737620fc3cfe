/*
 * Turns squares and the current player's figures into short texts, so that the views built on them
 * agree. GroundSymbol falls back on TerrainSymbol where the viewer sees no fortress, and both pass
 * their colour through MapColor.
 */
#include "play/walk/map_symbols.h"

#include "common/colors.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/players.h"

int MapColor(int color) { return CurrentUser.ColouredMap ? color : color::LightGray; }

MapSymbol TerrainSymbol(Place square) {
    const TTerrainDef& terrain = TerrainDefAt(square);
    return {PadRight(terrain.MapSymbol, 2), MapColor(terrain.Color)};
}

MapSymbol GroundSymbol(Place square, Place viewer) {
    return VisibleFortressAt(square, viewer) ? MapSymbol{"<>", MapColor(color::Yellow)}
                                             : TerrainSymbol(square);
}

MapSymbol OccupantMark(Place square) {
    // A player hides any objects on the same square. The colour skips MapColor, so a caller that
    // respects the player's setting must apply it.
    if (OtherPlayerAt(square)) return {"^", color::LightGreen};
    if (AnyObjectAt(square)) return {"+", color::LightRed};
    return {"", color::LightGray};
}

std::string HitPointsText() {
    return IntToStr(CurrentUser.HitPoints) + '/' + IntToStr(CurrentUser.MaxHitPoints);
}

std::string AttributesText() {
    return IntToStr(CurrentUser.Strength) + '/' + IntToStr(CurrentUser.Dexterity) + '/' +
           IntToStr(CurrentUser.Agility);
}

std::string DistanceText(Place square) {
    constexpr int RingWidth = 30;
    const int distance = DistanceFromOrigin(square);
    // Rings count from 1: distances 0 to 29 lie in ring 1, and 75 gives 75 / 30 + 1 = 3, shown as
    // 75/3.
    return IntToStr(distance) + '/' + IntToStr(distance / RingWidth + 1);
}
