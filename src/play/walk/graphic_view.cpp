/*
 * Keeps a framed map on an ANSI screen and sends only what differs from the last turn.
 * DrawGraphicMapView builds the wanted patches, DrawChanges compares them with those remembered in
 * Shown, and the report goes below the frame. GoToMapPrompt and LeaveMapPrompt then bracket the
 * player's input. All of them rely on Shown matching the real screen, so whatever may have spoilt
 * it must lead to a new frame through FrameIsIntact.
 */
#include "play/walk/graphic_view.h"

#include <algorithm>
#include <map>
#include <vector>

#include "door/caller.h"
#include "door/display.h"
#include "door/output.h"
#include "door/pictel.h"
#include "gamedata/game_texts.h"
#include "gamedata/hunger.h"
#include "gamedata/laptop.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/prompts.h"
#include "play/walk/map_symbols.h"
#include "play/walk/path_finder.h"

namespace {

namespace text {
constexpr TextId ObjectsHere{581};
}

struct HungerLabel {
    TextId Text;
    int Color;
};
// HungerLevel is the index, counted from 0, so the order of the rows matters.
constexpr Slots<HungerLabel, 5, 0> HungerLabels{{
    {{493}, color::LightGreen},
    {{489}, color::Yellow},
    {{490}, color::Yellow},
    {{491}, color::LightRed},
    {{492}, color::LightRed},
}};

/// Where a frame picture has room for what.
struct Layout {
    std::string_view Picture;
    int Cells;  // to a side
    int FirstColumn, ColumnStep, RowStep;
    int LeftField, RightField;
    int PromptColumn;
};
// The numbers must fit the picture. Here the cells start at columns 4, 9, 14, 19 and 24 and rows
// 3, 5, 7, 9 and 11; in the smaller frame at columns 5, 12 and 19 and rows 3, 6 and 9.
constexpr Layout FiveByFive{"WMENU5X5", 5, 4, 5, 2, 42, 68, 36};
constexpr Layout ThreeByThree{"WASTEMNU", 3, 5, 7, 3, 38, 64, 10};
constexpr int FirstRow = 3, PromptRow = 12, ReportRow = 14;
/// Once the cursor is below it, the screen may have scrolled.
constexpr int LastSafeRow = 23;
/// The farthest that a relative move of the cursor goes.
constexpr int LongestHop = 40;

/// A cell or a field; each keeps its place and its width from turn to turn.
struct Patch {
    int Column, Row;
    std::vector<MapSymbol> Runs;
};

/// What is on the caller's screen.
struct {
    const Layout* Frame = nullptr;
    std::map<std::pair<int, int>, std::vector<MapSymbol>> Patches;
    int ReportEnd = ReportRow;   // the first row after the report
    bool HoldsMessages = false;  // the report has made way for them
} Shown;

const Layout& WantedLayout() {
    return CurrentUser.MapView == map_view::FiveByFive ? FiveByFive : ThreeByThree;
}

// WantedLayout returns one of two constants, so comparing addresses is enough to notice that the
// player has switched views.
bool FrameIsIntact() {
    return UsesGraphicView() && !MapFrameRedraw && Shown.Frame == &WantedLayout() && WhereY() <= LastSafeRow;
}

void DrawFrame() {
    // Clearing the screen would take away messages that he has not read yet.
    if (UnreadOutput) NewLineWaitForKey();
    ClearScreen();
    // This also empties Patches, so that the next DrawChanges writes every cell and field.
    Shown = {.Frame = &WantedLayout()};
    ShowPicture(Shown.Frame->Picture);
    MapFrameRedraw = false;
}

std::vector<MapSymbol> CellRuns(Place square, Place viewer) {
    if (!IsOnMap(square)) return {{"   ", color::LightGray}};
    const MapSymbol ground = GroundSymbol(square, viewer), mark = OccupantMark(square);
    // The blank takes the place of the mark, and so wipes an occupant who has left. Cells must
    // keep one width, since nothing is erased before drawing.
    if (mark.Text.empty()) return {{ground.Text + ' ', ground.Color}};
    return {ground, mark};
}

std::vector<Patch> Fields(const Layout& layout, Place centre) {
    constexpr int TerrainWidth = 16;
    // Padding to a fixed width overwrites a longer old value: when 1000 becomes 999, no stray 0
    // stays behind.
    const auto field = [](int column, int row, int width, std::string_view value, int ink = color::White) {
        return Patch{column, row, {{PadRight(value, width), ink}}};
    };
    const int left = layout.LeftField, right = layout.RightField;
    const std::string terrain = TerrainDefAt(centre).TerrainName.str();
    const std::string dots = Repeat('\xFA', TerrainWidth - std::ssize(terrain));
    const HungerLabel& hunger = HungerLabels[HungerLevel(CurrentUser)];
    return {
        {left - 9, 3, {{terrain, color::White}, {dots, color::LightRed}}},
        field(left, 5, 7, IntToStr(centre.X) + ',' + IntToStr(centre.Y)),
        field(left, 6, 6, DistanceText(centre)),
        field(left, 7, 4, IntToStr(SquareDangerPercent()) + '%'),
        field(left, 9, 3, IntToStr(TimeLeft())),
        field(right, 3, 7, HitPointsText()),
        field(right, 4, 11, AttributesText()),
        field(right, 6, 9, IntToStr(CurrentUser.Experience)),
        field(right, 7, 4, IntToStr(CurrentUser.Level)),
        field(right, 8, 9, FormatGameString(hunger.Text), hunger.Color),
    };
}

std::vector<Patch> WantedPatches(const Layout& layout, Place centre) {
    std::vector<Patch> patches;
    for (int i = 0; i < layout.Cells; ++i) {
        for (int j = 0; j < layout.Cells; ++j) {
            // Half the side, rounded down, puts the viewer in the middle: with 5 cells the offsets
            // run from -2 to 2.
            const Place square{centre.Level, centre.X + j - layout.Cells / 2,
                               centre.Y + i - layout.Cells / 2};
            patches.push_back({layout.FirstColumn + j * layout.ColumnStep, FirstRow + i * layout.RowStep,
                               CellRuns(square, centre)});
        }
    }
    std::ranges::move(Fields(layout, centre), std::back_inserter(patches));
    return patches;
}

void MoveCursor(int column, int row) {
    const int hop = column - WhereX();
    // A relative move works only rightwards within the row; at a hop of 0 the cursor is already
    // there and nothing is sent.
    if (row != WhereY() || hop < 0 || hop > LongestHop) return GotoXY(column, row);
    if (hop > 0) CursorRight(hop);
}

/// Colour by colour, which spares a slow line most changes of colour.
void DrawChanges(const std::vector<Patch>& patches) {
    struct Stroke {
        int Column, Row;
        // Points into the patches passed in, which outlive the strokes.
        const MapSymbol* Run;
    };
    std::vector<Stroke> strokes;
    for (const Patch& patch : patches) {
        // A place not drawn before gets an empty entry here, which differs from the wanted runs
        // and so is drawn.
        std::vector<MapSymbol>& shown = Shown.Patches[{patch.Column, patch.Row}];
        if (shown == patch.Runs) continue;
        shown = patch.Runs;
        int column = patch.Column;
        for (const MapSymbol& run : patch.Runs) {
            if (!run.Text.empty()) strokes.push_back({column, patch.Row, &run});
            column += std::ssize(run.Text);
        }
    }
    // Two cells of green ground with red marks need two colour settings this way, not four. The
    // stable order keeps strokes of one colour in reading order, which suits MoveCursor's short
    // hops.
    std::ranges::stable_sort(strokes, {}, [](const Stroke& stroke) { return stroke.Run->Color; });
    for (const Stroke& stroke : strokes) {
        SetColor(stroke.Run->Color);
        MoveCursor(stroke.Column, stroke.Row);
        WriteText(stroke.Run->Text);
    }
}

/// Clears the rows below the frame and before `clearedEnd`.
void StartReportAt(int firstRow, int clearedEnd) {
    for (int row = ReportRow; row < clearedEnd; ++row) {
        GotoXY(1, row);
        ClearToEol();
    }
    GotoXY(1, firstRow);
}

int FirstFreeRow() { return WhereX() > 1 ? WhereY() + 1 : WhereY(); }

void ListObjectsHere(Place square) {
    if (!AnyObjectAt(square)) return;
    Print(text::ObjectsHere);
    ListObjectNames(ObjectsAt(square));
}

}  // namespace

bool MapIsDrawnInPictures() { return PictelActive || (HasLocalGraphics() && Caller.LocalMode); }

bool UsesGraphicView() {
    return CurrentUser.MapView != map_view::Text && Caller.AnsiEnabled && !MapIsDrawnInPictures();
}

void DrawGraphicMapView(Place centre) {
    if (!FrameIsIntact()) DrawFrame();
    // Messages that the player has yet to read stay for this turn, and the report goes below them.
    Shown.HoldsMessages = UnreadOutput;
    // Must be taken before DrawChanges moves the cursor. The old report's end counts too, as the
    // cursor may stand higher up.
    const int messagesEnd = std::max(FirstFreeRow(), Shown.ReportEnd);
    DrawChanges(WantedPatches(*Shown.Frame, centre));
    if (Shown.HoldsMessages) {
        // If the old report filled rows 14 and 15 and messages run to row 18, only 14 and 15 are
        // cleared and the new report starts at row 19.
        StartReportAt(messagesEnd, Shown.ReportEnd);
    } else {
        StartReportAt(ReportRow, messagesEnd);
    }
    ShowDirectionDevice();
    UseUpCharges();
    ListObjectsHere(centre);
    Shown.ReportEnd = FirstFreeRow();
    // A report this long may have scrolled the frame, so the next turn draws it anew.
    if (WhereY() > LastSafeRow) MapFrameRedraw = true;
}

void GoToMapPrompt() {
    if (FrameIsIntact()) GotoXY(Shown.Frame->PromptColumn, PromptRow);
}

void LeaveMapPrompt() {
    if (!FrameIsIntact()) return NewLine();
    const int column = Shown.Frame->PromptColumn;
    // Blanks out just what was written at the prompt: from column 36 with the cursor now at 41,
    // five characters. On another row there is nothing to measure.
    const int width = WhereY() == PromptRow ? WhereX() - column : 0;
    GotoXY(column, PromptRow);
    WriteText(Repeat(' ', width));
    // The messages have had their turn, so the list of objects moves up to its usual row and the
    // rest is cleared.
    if (Shown.HoldsMessages) {
        StartReportAt(ReportRow, Shown.ReportEnd);
        ListObjectsHere(PlayerPlace());
        Shown.HoldsMessages = false;
        Shown.ReportEnd = FirstFreeRow();
    }
    GotoXY(1, Shown.ReportEnd);
    ResetLineState();
}
