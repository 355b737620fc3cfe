// Fuzzes the engine with a damaged GAME.DEF and damaged live files, on which a call is then played.
#include <filesystem>

#include "common/exit_chain.h"
#include "platform/os/process.h"
#include "storage/game_def.h"
#include "storage/live_files.h"
#include "storage/message_base.h"
#include "tests/fuzz/harness/busy_world.h"
#include "tests/fuzz/harness/damage.h"

namespace {

template <typename T>
Region Records(std::string_view file, std::int64_t offset, std::int64_t count = 1) {
    // The record size is kept beside the count so that a blow can hit the same field in every
    // record of a table.
    return {std::string(file), offset, sizeof(T), count};
}

// The file counts as one single record, so a blow at a field of every record lands in one place
// here. The size is read from the file, which therefore has to exist.
Region Whole(std::string_view file) { return {std::string(file), 0, os::File::Open(file).Size()}; }

/// The script code has a fuzzer of its own.
std::vector<Region> Regions() {
    // The offsets come from GAME.DEF itself, so this must run while the file is still sound.
    const GameDefFile file;
    const TSectionDirectory& at = file.Directory();
    const TWorldRecord world = file.ReadWorld();
    // The monster data follow directly after the index, which has one TEncounterZone per monster.
    const std::int64_t monsters = world.MonsterIndexOffset + world.MonsterCount * sizeof(TEncounterZone);
    using namespace live_file;
    // Regions overlap on purpose: the levels and pylon types lie inside the world record, but as
    // tables of their own they can be hit record by record. The tables of users and clones start
    // one record into their files, as numbers begin at 1. User 1, the usual caller, has a second
    // entry of his own and is hit more often.
    return {
        {std::string(GameDefName), 0, std::ssize(FormatDirectory(at))},
        Records<char>(GameDefName, 0, at.StringIndexOffset),
        Records<TStringIndexHeader>(GameDefName, at.StringIndexOffset),
        Records<TStringIndexEntry>(GameDefName, file.LocateStrings().IndexStart,
                                   file.LocateStrings().LastTextNumber),
        Records<char>(GameDefName, file.LocateStrings().DataStart, 50'000),
        Records<char>(GameDefName, world.Levels[1].CellOffset, world.Levels[1].CellCount),
        Records<TWorldRecord>(GameDefName, at.WorldOffset),
        Records<TLevelRecord>(GameDefName, at.WorldOffset, LevelCount),
        Records<TPylonType>(GameDefName, at.WorldOffset + sizeof world.Levels, world.PylonTypes.Count),
        Records<TTerrainDef>(GameDefName, at.TerrainOffset, TTerrainTable::Count),
        Records<TDeviceDef>(GameDefName, at.DeviceOffset, TDeviceTable::Count),
        Records<TMiscSetup>(GameDefName, at.SetupOffset),
        Records<TQuestDefinition>(GameDefName, at.QuestOffset, TQuestTable::Count),
        Records<TEncounterZone>(GameDefName, world.MonsterIndexOffset, world.MonsterCount),
        Records<TMonsterData>(GameDefName, monsters, world.MonsterCount),
        Records<TTalkEntry>(GameDefName, world.TalkEntryOffset, world.TalkEntryCount),
        Records<TTalkIndex>(GameDefName, world.TalkIndexOffset, world.TalkIndexCount),
        Records<TCombatTextClass>(GameDefName, world.CombatTextOffset, world.CombatTextCount),
        Records<TMenuRecord>(GameDefName, world.MenuOffset, world.MenuCount),
        Records<TUserRecord>(Users, sizeof(TUserRecord), BusyPlayers),
        Records<TUserRecord>(Users, sizeof(TUserRecord)),
        Records<TCloneRecord>(Clones, sizeof(TCloneRecord), BusyPlayers),
        Records<TPlayerPosition>(Positions, 0, MaxUsers),
        Records<TItem>(Objects, 0, BusyObjects),
        Records<TFortressRecord>(Fortresses, 0, BusyPlayers),
        Records<TMDataRecord>(GameRecord, 0),
        Records<TTeamRecord>(Teams, 0, MaxTeams),
        Records<TMessageIndex>(MessageIndex, 0, BusyLetters),
        Whole(MessageBodies),
        Whole(Registry),
        Whole(Log),
        Whole("TRIVIA.DEF"),
    };
}

std::vector<std::string> Seeds() {
    Regions();  // fails here, and not unseen in every run, when a file is missing
    std::vector<std::string> seeds(300);
    // The parts stand in the order in which Run takes them: first the bytes for the blows, then a
    // call with its circumstances and keys.
    for (std::string& seed : seeds) seed = RandomBytes(DamageSize) + RandomCall(200);
    return seeds;
}

void Run(std::string_view bytes) {
    Input input(bytes);
    // The regions are worked out once, before the first blow, since a damaged directory could no
    // longer be read for them. The blows use up the front of the input and leave the call.
    ApplyDamage(input, Regions());
    // The time is captured after the damage, which may itself write GAME.DEF, and before the game
    // starts. The comparison sits in the exit chain because a call may end the process without
    // returning here.
    AtExit([written = std::filesystem::last_write_time(GameDefName)] {
        if (std::filesystem::last_write_time(GameDefName) != written)
            os::Abort("The game has changed GAME.DEF.");
    });
    PlayCall(input);
}

// The two definition files are listed because the blows may change them. That the game leaves
// GAME.DEF alone is checked in Run instead.
bool MayChange(std::string_view file) {
    return IsLiveFile(file) || file == GameDefName || file == "TRIVIA.DEF";
}

}  // namespace

const FuzzTarget Target{LayOutBusyWorld, Seeds, Run, MayChange, CallerWords};
