#include "engine/run_game.h"

#include "common/exit_chain.h"
#include "common/random.h"
#include "door/input.h"
#include "door/output.h"
#include "door/pictures.h"
#include "door/start_door.h"
#include "engine/load_game_data.h"
#include "engine/menu_actions.h"
#include "engine/node_lock.h"
#include "engine/script_builtins.h"
#include "engine/switches.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_log.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "gamedata/run_state.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "play/maintenance/maintenance.h"
#include "play/society/mail.h"
#include "play/society/news.h"
#include "play/society/rankings.h"
#include "play/walk/log_on.h"
#include "play/walk/map_walk.h"
#include "script/hooks.h"
#include "storage/game_lock.h"
#include "storage/maintenance_date.h"
#include "storage/registry.h"

namespace {

namespace text {
constexpr TextId AskNews{2843};
constexpr TextId VisitCutShort{3160};
}  // namespace text

void SeedFromClock() {
    const os::DateTime now = os::Now();
    SeedRandom((std::uint64_t{PackDateTime(now)} << 32) + os::Monotonic().count());
}

void SaveAllOnExit() {
    if (!GameStarted) return;
    // What he did since his last save may hold half of a change whose other half the error lost.
    if (os::StoringHasStopped()) return;
    const GameFilesLock lock;
    if (LiveWorld.GameHasEnded()) return;
    const bool loggedOn = CurrentUserNumber != 0;
    if (loggedOn) {
        TakeInChangesToCurrentUser();
        CurrentUser.MinutesToday.SetClamped(PlayTimeAtLogOn + MinutesOnline());
        // His entry follows his record as it now stands, even when he has not moved.
        LiveWorld.Refresh({Image::Positions, Image::Fortresses});
        PutOutOfChangedFortress();
        UpdatePositionEntry(CurrentUserNumber, CurrentUser);
    }
    FlushLogCounters();
    // What he dropped or took must stay in his pack or on the ground, not in both or neither; and what passed
    // in a fight that the visit ends in, with both sides. Those of a maintenance that broke off go with the
    // images that it changed.
    if (loggedOn) {
        StoreWorldWithCurrentUser(HeldRecordWrites);
    } else {
        LiveWorld.SaveAll(HeldRecordWrites);
    }
    FlushRegistryIfDirty();
    CloseLiveFiles();
}

/// Runs after SaveAllOnExit, so that it also tells of an error in that save.
void TellOfFileError() {
    if (GameStarted && CurrentUserNumber != 0 && os::StoringHasStopped()) Print(text::VisitCutShort);
}

void StoreMaintenanceDate() { GameRecord.MaintenanceStamp = PackDateTime(os::Now()); }

bool MaintenanceIsDue() { return IsMaintenanceDue(GameRecord.MaintenanceStamp, os::Now()); }

enum class When { Now, IfDue };

/// In one turn with the saving of its results, so that two nodes never both age the world.
void MaintainWorld(When when) {
    const GameFilesLock lock;
    LiveWorld.RefreshAll();
    if (LiveWorld.GameHasEnded()) Halt();
    if (when == When::IfDue && !MaintenanceIsDue()) return;
    // Stamped first: one that fails halfway must not age the same characters again with every caller.
    if (!GameIsWon(GameRecord)) LiveWorld.Claim(Image::GameRecord, StoreMaintenanceDate);
    os::EraseAbandonedTemporaries();
    ClearScreen();
    // A character that it frees must not stay in a team or a fortress, whatever becomes of the node.
    const RecordWriteBatch records;
    RunMaintenance();
    StoreMaintenanceDate();
    LiveWorld.SaveAll([&] { return records.Writes(); });
}

void RunDailyMaintenanceIfDue() {
    if (MaintenanceIsDue()) MaintainWorld(When::IfDue);
}

void PlayVisit() {
    UpdateGraphicsMode();
    CheckNewMail();
    if (AskYesNoDefaultYes(text::AskNews)) ShowNews(CurrentUserNumber);
    NewLine();
    // While he plays he stands nowhere for the others, on the disk too: a node that showed his camp until now
    // must not find it there when it looks again.
    LiveWorld.Claim(Image::Positions,
                    [] { PlayerPositionTable[CurrentUserNumber] = {.Alive = CurrentUser.Alive}; });
    WalkWorldMap();
}

}  // namespace

RunKind StartGame(const std::vector<std::string>& arguments) {
    // Until the live files are found sound, no turn of the game lock, such as the node lock's, finishes a
    // save over them that a node left halfway.
    GameFilesLock::HoldInterruptedSaves();
    StartupFreeMemory = os::FreeMemory();
    SeedFromClock();
    ParseCommandLine(arguments);
    InstallScriptBuiltins();
    InstallMenuActions(GameMenuActions());
    MacroUserNumber = [] { return CurrentUserNumber; };
    OpenPictureLibrary();

    StartDoor("GAME.CTL", arguments, HandleControlKeyword);
    const bool maintenanceOnly = CheckMaintenanceSwitch(arguments);
    // Every save makes files here: a caller must not play until his first save to learn that it cannot.
    os::RequireWritableDirectory();
    CheckNodeInUse();
    SkipRepeatedColor = true;
    StartupAnsiMode = Caller.AnsiEnabled;
    ShowWelcome();

    AtExit(TellOfFileError);
    AtExit(SaveAllOnExit);
    InitRegistryCache();
    RegistryIsOutdated = [] { return LiveWorld.GameHasEnded(); };
    LoadGameData();
    OpenMessageBase();
    GameStarted = true;
    KeyWaitCheck = BeforeCallerWait;
    KeyWaitOver = AfterCallerWait;
    HookMain();
    return maintenanceOnly ? RunKind::MaintenanceOnly : RunKind::Visit;
}

void RunGame(const std::vector<std::string>& arguments) {
    if (StartGame(arguments) == RunKind::MaintenanceOnly) return MaintainWorld(When::Now);
    if (AutoMaintenance) RunDailyMaintenanceIfDue();
    LogOn();
    if (Caller.MinutesAllowed > 0) PlayVisit();
    if (!LiveWorld.GameHasEnded()) WriteRankingFiles(PlainRankingFile, AnsiRankingFile);
}
