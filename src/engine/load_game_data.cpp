#include "engine/load_game_data.h"

#include <cerrno>
#include <optional>
#include <utility>

#include "common/exit_chain.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/door_codes.h"
#include "gamedata/event_rules.h"
#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/prompts.h"
#include "gamedata/tile_transitions.h"
#include "platform/os/process.h"
#include "script/code.h"
#include "storage/game_lock.h"
#include "storage/live_file_check.h"
#include "storage/message_base.h"
#include "storage/registry.h"

// No game text can be read before the load is nearly done, so every message here is a literal.
namespace {

/// Each step overwrites the one before it.
void ShowStartupStep(std::string_view step) { WriteText("\r \xFE " + PadRight(step, 70)); }

[[noreturn]] void FatalDataError(std::string_view message) {
    LocalTextColor(color::White);
    LocalWrite("\r\n");
    LocalWriteLine(message);
    Pause(5000);
    Halt(FaultExitCode);
}

[[noreturn]] void DataSetVersionError(bool later) {
    ClearScreen();
    const std::string compiledFor = std::string("Error! The Dataset file (GAME.DEF) was compiled for ") +
                                    (later ? "a later version" : "an earlier version");
    PrintLine(compiledFor);
    ComplainOfFault(compiledFor + " of ZAR.");
    WriteLine("of ZAR. Please contact the author of that dataset for a new version or");
    WriteLine("revert to original GAME.DEF file that is contained in ZARxxxB.ZIP.");
    Pause(8000);
    Halt(FaultExitCode);
}

void RefuseOutdatedLiveFiles() {
    if (!LiveFilesAreOutdated()) return;
    // A sysop's log must hear of it, since a caller cannot mend it; the welcome line is still open.
    os::Complain(
        "Datafiles on disk are not up to date: ZVER500.DAT is missing. SYSOP.DOC tells how to mend it.");
    NewLine();
    for (const char* line :
         {"Datafiles on disk are not up to date!", "",
          "There is currently no upgrade procedure to upgrade pre-5.00 games to",
          "5.00 specifications. You MUST reset the game. You can do this by running", "RESET.EXE", ""}) {
        WriteLine(line);
    }
    WaitForKeyBeforeFault("Press any key to continue.");
    Halt(FaultExitCode);
}

/// An older data set will do when a patch file brings its texts up to date.
void CheckDataSetVersion() {
    const int version = GameDef().Directory().DataSetVersion;
    if (version == CurrentDataSetVersion) return;
    if (version > CurrentDataSetVersion) DataSetVersionError(true);
    const std::string patch = "STR" + IntToStr(version) + "TO" + IntToStr(CurrentDataSetVersion) + ".PAT";
    if (!os::FileExists(patch)) DataSetVersionError(false);
    LoadGameStringPatch(patch);
}

void LoadDefinitionSections() {
    const std::vector<std::string> lines = GameDef().ReadTextLines();
    bool sawFortresses = false, sawInformation = false;
    for (auto line = lines.begin(); line != lines.end() && Trim(*line) != section::Done;) {
        const std::string heading = Trim(*line++);
        const auto takeSection = [&] {
            const auto first = std::exchange(line, std::find(line, lines.end(), section::End));
            return std::vector<std::string>(first, line);
        };
        if (heading == section::Misc) {
            ShowStartupStep("Loading data set information");
            LoadDatasetInfo(takeSection());
            sawInformation = true;
        } else if (heading == section::GenObj) {
            LoadItemGenerator(takeSection());
        } else if (heading == section::NpcFort) {
            NpcFortressLines = takeSection();
            sawFortresses = true;
        }
    }
    if (!sawFortresses) FatalDataError("Err: could not load npcfort from GAME.DEF.");
    if (!sawInformation) FatalDataError("Err: could not load dataset from GAME.DEF.");
}

void ReadDeviceDefinitions() {
    if (!GameDef().HasWholeDeviceTable()) FatalDataError("Error - Fubar in dev def");
    const DeviceDefinitions devices = GameDef().ReadDevices();
    DefinitionTable = devices.Table;
    LoadedDeviceCount = devices.LoadedCount;
    MissingDeviceCount = devices.MissingCount;
    NilDeviceCount = devices.NilCount;
    for (int device = 1; device <= MaxDevice && std::ssize(KeyDevices) < MaxKeyDevices; ++device) {
        if (DefinitionTable[device].Application == application::Key) KeyDevices.push_back(device);
    }
}

void LoadDataSet() {
    ShowStartupStep("Reading Master Game Definition");
    OpenGameDef();
    CheckDataSetVersion();
    const GameDefFile& file = GameDef();
    ShowStartupStep("Loading general data");
    SetupRecord = file.ReadSetup();
    ShowStartupStep("Loading terrain definitions");
    TerrainTable = file.ReadTerrain();
    BuildTileBlendSets();
    LoadDefinitionSections();
    WorldData = file.ReadWorld();
    ShowStartupStep("Loading device definitions");
    ReadDeviceDefinitions();
    ShowStartupStep("Loading quest definitions");
    QuestTable = file.ReadQuests();
    ShowStartupStep("Loading monster index");
    MonsterIndex = file.ReadMonsterIndex(WorldData);
    ShowStartupStep("Loading talk index");
    TalkIndex = file.ReadTalkIndex(WorldData);
    ShowStartupStep("Loading combat string tables");
    CombatTextClasses = file.ReadCombatClasses(WorldData);
    ShowStartupStep("Loading KETH code");
    LoadKethCode(file.File(), file.Directory().KethCodeOffset);
}

/// Every file has been checked, under the same lock.
void LoadImage(Image image, std::string_view name) {
    if (LiveWorld.Load(image) == LoadResult::Damaged) os::FailOnFile(name, ENODATA);
}

void LoadOrCreate(Image image, std::string_view name) {
    CreateImageIfMissing(image);
    LoadImage(image, name);
}

/// Returns the message for a damaged file. It is shown only afterwards, so that no node waits on its pause.
/// Every file is checked before any is made or read: a damaged one would otherwise be met only after the
/// missing ones had been made, or in the middle of a visit, after it had written other files.
std::optional<std::string_view> LoadLiveFiles() {
    GameFilesLock::HoldInterruptedSaves();
    const GameFilesLock lock;  // no other node is halfway through its save
    RequireReadableRegistry();
    if (const auto damage = FindDamagedLiveFile()) return damage;
    // Each file is whole, the old or the new, while a save that a node left halfway waits.
    GameFilesLock::FinishInterruptedSaves();
    WriteVersionFile();
    OpenUserFile();
    ShowStartupStep("Reading Objects");
    LoadOrCreate(Image::Objects, live_file::Objects);
    ShowStartupStep("Reading Fortresses");
    LoadOrCreate(Image::Fortresses, live_file::Fortresses);
    LoadOrCreate(Image::Positions, live_file::Positions);
    ShowStartupStep("Opening Clone File");
    OpenClones();
    ShowStartupStep("Opening MData File");
    LoadOrCreate(Image::GameRecord, live_file::GameRecord);
    ShowStartupStep("Opening Team File");
    LoadImage(Image::Teams, live_file::Teams);
    return {};
}

}  // namespace

void LoadGameData() {
    RefuseOutdatedLiveFiles();
    LoadDataSet();
    if (const auto damage = LoadLiveFiles()) FatalDataError(*damage);
    CreateDoorCodes();
    ShowStartupStep("Loading String Definitions");
    InitGameStringCache();
    BuildTerrainTranslation();
    CheckAllQuestsDone();
    ShowStartupStep("Startup completed");
    NewLine();
}
