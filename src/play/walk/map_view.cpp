/*
 * Chooses how a turn's map is shown and prints the report that goes with it. DrawMapView takes the
 * graphic view if it is in use, else the text view unless pictures replace it; after that, screen
 * records may be drawn as well. The text view is a box of three by three squares with the player's
 * figures beside it, built line by line from left to right. ReportOnSquare belongs to the text
 * view, or to the pictures when they stand in for it.
 */
#include "play/walk/map_view.h"

#include "door/caller.h"
#include "door/output.h"
#include "door/pictel.h"
#include "gamedata/game_texts.h"
#include "gamedata/hunger.h"
#include "gamedata/laptop.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/profile.h"
#include "gamedata/screen_state.h"
#include "play/walk/graphic_view.h"
#include "play/walk/map_symbols.h"
#include "play/walk/path_finder.h"

namespace {

namespace text {
constexpr Slots<TextId, 4> Hunger{{{217}, {218}, {219}, {220}}};
constexpr TextId Heading{118};
constexpr TextId Position{119}, Terrain{120}, Distance{121}, Danger{122}, Minutes{123};
constexpr TextId HitPoints{124}, Attributes{125}, Experience{127}, Level{128};
}  // namespace text

/// Between the corners of the text view's box.
constexpr int BoxWidth = 13;
constexpr int SideFieldWidth = 13;

// More than output: showing the direction device may drop the navigation target, and charges are
// used up, so a second call in the same turn would not be harmless.
void ReportOnSquare(Place square) {
    ShowDirectionDevice();
    UseUpCharges();
    if (AnyObjectAt(square)) ListObjectsAt(square);
}

// Each branch writes four characters, two of ground and two of mark. Three cells and the blank
// after the border make the 13 of BoxWidth.
void DrawCell(Place square, Place viewer) {
    if (!IsOnMap(square)) return WriteText("    ");
    const MapSymbol ground = GroundSymbol(square, viewer), mark = OccupantMark(square);
    Print(Ink{ground.Color}, ground.Text);
    // The mark comes in its own colour, so the player's choice of a plain map is applied here.
    if (!mark.Text.empty()) SetColor(MapColor(mark.Color));
    WriteText(PadRight(mark.Text, 2));
}

void DrawRow(Place centre, int dy) {
    Print(Ink{color::DarkGray}, "\xBA ");
    for (int dx = -1; dx <= 1; ++dx) DrawCell({centre.Level, centre.X + dx, centre.Y + dy}, centre);
    Print(Ink{color::DarkGray}, "\xBA  ");
}

void DrawTextMapView(Place centre) {
    ReportOnSquare(centre);
    if (const int hunger = HungerLevel(CurrentUser); hunger > 0) Print(text::Hunger[hunger]);
    const std::string edge = Repeat('\xCD', BoxWidth);
    Print(Repeat(' ', BoxWidth + 2), text::Heading, Ink{color::DarkGray}, '\xC9', edge, "\xBB  ",
          text::Position);
    // Measured once, after the heading line, so the right-hand fields of the lines below start in
    // the same column.
    const int column = WhereX() + SideFieldWidth;
    const auto endLineWith = [column](TextId label, const auto& value) {
        PadToColumn(column);
        PrintLine(label, value);
    };
    Print(CoordinatesText(centre));
    endLineWith(text::HitPoints, HitPointsText());

    DrawRow(centre, -1);
    // Cut to 12 characters, which leaves a blank before the next field.
    Print(text::Terrain, Cut(TerrainDefAt(centre).TerrainName, SideFieldWidth - 1));
    endLineWith(text::Attributes, AttributesText());

    DrawRow(centre, 0);
    PrintLine(text::Distance, DistanceText(centre));

    DrawRow(centre, 1);
    Print(text::Danger, SquareDangerPercent(), '%');
    endLineWith(text::Experience, CurrentUser.Experience);

    Print(Ink{color::DarkGray}, '\xC8', edge, "\xBC  ", text::Minutes, TimeLeft());
    endLineWith(text::Level, CurrentUser.Level);
    NewLine();
}

/// A remote caller whom the sysop watches in pictures has had the report with his own view.
void DrawPictelMapView(Place centre) {
    const bool onlyView = MapIsDrawnInPictures();
    UpdateFullScreen(centre, false, PictelActive);
    // Without this check a player who has just been given the text view would get the report
    // twice.
    if (onlyView) ReportOnSquare(centre);
}

}  // namespace

void DrawMapView(Place centre) {
    if (UsesGraphicView()) {
        DrawGraphicMapView(centre);
    } else if (!MapIsDrawnInPictures()) {
        DrawTextMapView(centre);
    }
    if (ScreenRecordsAreShown()) DrawPictelMapView(centre);
}
