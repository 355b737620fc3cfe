/*
 * Sets the place that the laptop navigates to, and shows or moves the player's anchor point.
 * SetNavigationTarget keeps a target only if ReportRoute finds a way to it from where the player
 * stands. UseAnchorDevice shows the present anchor first and then acts on the command; both moves
 * go through MoveAnchor, which reports the new place.
 */
#include "play/laptop/navigation.h"

#include "door/input.h"
#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "play/walk/path_finder.h"

namespace {

namespace text {
constexpr TextId AskLevel{1252}, AskX{1253}, AskY{1254}, OtherLevel{1256}, Cancelled{1257};
constexpr TextId NoWay{1259}, BeforeSteps{1260}, AfterSteps{1261};
constexpr TextRange TooFar{1925, 1926};
constexpr TextRange AnchorHeading{1262, 1263}, AnchorHelp{1264, 1270};
constexpr TextId AnchorIs{2685}, AnchoredHere{2994}, AnchoredHome{2995}, NoHome{2683}, UnknownCommand{2937};
}  // namespace text

constexpr int AnswerLength = 32;

/// A coordinate is a byte; false when it comes to 0.
bool AskCoordinate(TextId prompt, int& coordinate) {
    Print(prompt);
    // The cast keeps the low 8 bits: 257 becomes 1, and 256 becomes 0, which counts as no answer.
    coordinate = static_cast<std::uint8_t>(StrToLong(ReadLineTrimmed(AnswerLength)));
    return coordinate != 0;
}

/// Tells whether there is a way to go.
bool ReportRoute(Place from, Place to) {
    // A path is searched within one level only, so a target on another level is refused and then
    // cleared by the caller.
    if (to.Level != from.Level) {
        Print(text::OtherLevel);
        return false;
    }
    const PathSearch search = FindPathDistances(from, to);
    // The starting place is no step: a path of 6 places makes 5 steps. The signed size lets an
    // empty path give -1, which the tests below take as no way.
    const int steps = std::ssize(search.Path) - 1;
    if (search.OutOfRange) {
        Print(text::TooFar);
    } else if (steps < 1) {
        Print(text::NoWay);
    } else {
        Print(text::BeforeSteps, steps, text::AfterSteps);
    }
    return steps >= 1;
}

void ShowAnchorPoint(TextId wording) {
    const Place anchor{CurrentUser.AnchorLevel, CurrentUser.AnchorX, CurrentUser.AnchorY};
    PrintGameStringWithMacros(wording, {IntToStr(anchor.Level), IntToStr(anchor.X), IntToStr(anchor.Y),
                                        TerrainDefAt(anchor).TerrainName, ""});
}

void MoveAnchor(Place place, TextId report) {
    CurrentUser.AnchorLevel = place.Level;
    CurrentUser.AnchorX = place.X;
    CurrentUser.AnchorY = place.Y;
    // ShowAnchorPoint reads the anchor from the player's record, so the three fields must be
    // written first.
    ShowAnchorPoint(report);
}

// Prefers the start point of the level he is on and falls back on that of level 1. When neither
// exists the anchor stays where it was.
void AnchorAtHome() {
    std::optional<Place> home = LevelStartPoint(CurrentUser.MapLevel);
    if (!home) home = LevelStartPoint(1);
    home ? MoveAnchor(*home, text::AnchoredHome) : Print(text::NoHome);
}

}  // namespace

void SetNavigationTarget() {
    Place& target = NavigationTarget;
    // The answers go straight into NavigationTarget, so the old target is overwritten as he types.
    // The first 0 skips the questions that are left.
    if (!AskCoordinate(text::AskLevel, target.Level) || !AskCoordinate(text::AskX, target.X) ||
        !AskCoordinate(text::AskY, target.Y)) {
        return Print(text::Cancelled);
    }
    if (!ReportRoute(PlayerPlace(), target)) target = {};
}

void UseAnchorDevice(std::string_view command) {
    ClearScreen();
    Print(text::AnchorHeading);
    ResolveAnchorPoint(CurrentUser);
    ShowAnchorPoint(text::AnchorIs);
    if (command.empty()) {
        // The commands must match exactly, in capitals; an empty one asks for help.
        Print(text::AnchorHelp);
    } else if (command == "ANCHOR") {
        MoveAnchor(PlayerPlace(), text::AnchoredHere);
    } else if (command == "ANCHORHOME") {
        AnchorAtHome();
    } else {
        NewLine();
        Print(text::UnknownCommand);
    }
}
