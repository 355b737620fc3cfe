#include "play/walk/map_walk.h"

#include "door/output.h"
#include "door/pictel.h"
#include "gamedata/economy.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "play/fortress/building.h"
#include "play/menu/fortress_gate.h"
#include "play/menu/menu.h"
#include "play/quests/missions.h"
#include "play/walk/graphic_view.h"
#include "play/walk/ground_objects.h"
#include "play/walk/healing.h"
#include "play/walk/map_view.h"
#include "play/walk/square_entries.h"
#include "play/walk/steps.h"
#include "script/hooks.h"

namespace {

namespace text {
constexpr TextRange WakeInFortress{335, 337}, YouDied{323, 324}, MapHelp{154, 165};
constexpr TextRange RentIs{10, 12}, RentIsEnd{13, 14};
constexpr TextId AskQuit{325};
}  // namespace text

constexpr int MapMenu = 26;

/// The codes with which the map menu returns.
enum class MapAction {
    North = 1550,
    South,
    East,
    West,
    Drop,
    Take,
    Use,
    Enter,
    Build,
    Heal,
    Quit,
    Destroy,
    Laptop,
    Diagnostics,
    Help,
};

int LastLevelSeen = 0;

void EnterLevelChecks() {
    const int level = CurrentUser.MapLevel;
    if (level == LastLevelSeen) return;
    LastLevelSeen = level;
    const int flags = LevelRecord(level).LevelFlags;
    if (flags & level_flag::CheckRaise) HookCheckRaise();
    if (flags & level_flag::TroyQuest && CurrentUser.DeliveryMissionTaken) HandInType28Item();
}

void DeadCheck() {
    if (CurrentUser.Alive) return;
    Print(text::YouDied);
    NewLineWaitForKey();
    MapWalkDone = true;
}

void ShowRentNotice() {
    if (const int rent = LevelExperienceShare(CurrentUser); rent > 0)
        Print(text::RentIs, rent, text::RentIsEnd);
}

void AskToQuit() {
    ShowRentNotice();
    if (AskYesNo(text::AskQuit)) MapWalkDone = true;
}

void ShowMapHelp() { Print(text::MapHelp); }

void Perform(MapAction action) {
    switch (action) {
        using enum MapAction;
        case North: return TryStep(0, -1);
        case South: return TryStep(0, 1);
        case East: return TryStep(1, 0);
        case West: return TryStep(-1, 0);
        case Drop: return DropObject();
        case Take: return TakeObject();
        case Use: return HookUseInventory();
        case Enter: return SquareActions();
        case Build: return BuildFortress();
        case Heal: return HealWithMedicalItems();
        case Quit: return AskToQuit();
        case Destroy: return DestroyObject();
        case Laptop: return HookUseLaptop();
        case Diagnostics: return HookDiagsMenu();
        case Help: return ShowMapHelp();
    }
}

void TakeTurn() {
    EnterLevelChecks();
    DrawMapView(PlayerPlace());
    SetMusicModule(LevelRecord(CurrentUser.MapLevel).ModMusic);
    if (!CurrentUser.Alive) return DeadCheck();
    GoToMapPrompt();
    SetColor(color::LightGray);
    PrintTerminalProbe(true);
    const int action = RunMenu(MapMenu);
    // Without its menu the map would be drawn for ever.
    if (action == 0) MapWalkDone = true;
    Perform(static_cast<MapAction>(action));
    DeadCheck();
    if (!UsesGraphicView()) NewLine();
}

void WakeInFortress() {
    Print(text::WakeInFortress);
    NewLineWaitForKey();
    CurrentFortress = CurrentUser.X;
    RunFortressInteriorMenu();
}

/// A town is left overnight, and a level or a fortress may be gone by the next visit.
bool CanResumeAt(Place place) {
    return place.Level == InFortress ? IsActiveFortress(place.X) : IsDefinedLevel(place.Level);
}

}  // namespace

void WalkWorldMap() {
    if (!CanResumeAt(PlayerPlace())) SetStartPosition(CurrentUser);
    NoteFortressEntered();
    ResetStepCounter();
    ResetLineState();
    MapFrameRedraw = true;
    MapWalkDone = false;
    while (!MapWalkDone) {
        // What another node stores to him while he is on line, such as a maintenance's interest, he takes in
        // at his next turn.
        TakeInChangesToCurrentUser();
        // A maintenance of another node charges his rent by his record on the disk: the level he walked to,
        // and the level and experience that his fights brought, are stored by the turn after.
        if (LevelExperienceShare(CurrentUser) != LevelExperienceShare(LoadUserRecord(CurrentUserNumber)))
            SaveWithCurrentUser();
        if (CurrentUser.MapLevel == InFortress) {
            WakeInFortress();
        } else {
            TakeTurn();
        }
        if (CurrentUser.MapLevel == InFortress) MapWalkDone = true;
    }
}
