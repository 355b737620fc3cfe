// GAME.DEF, the compiled data set: its section directory, and checked reads of each of its parts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/item.h"
#include "common/records/menu.h"
#include "common/records/monster.h"
#include "common/records/setup.h"
#include "common/records/talk.h"
#include "common/records/world.h"
#include "platform/os/files.h"

constexpr std::string_view GameDefName = "GAME.DEF";
constexpr int CurrentDataSetVersion = 4;
constexpr int MaxTextNumber = 15000;

/// The ten numbers of the file's first line, in their order there. Offsets count from its first byte.
struct TSectionDirectory {
    std::int32_t StringIndexOffset = 0, WorldOffset = 0, TerrainOffset = 0, DeviceOffset = 0;
    std::int32_t SetupOffset = 0, SetupSize = 0, DeviceTableSize = 0, DataSetVersion = 0;
    std::int32_t QuestOffset = 0, KethCodeOffset = 0;
};

/// A field has seven digits.
constexpr std::int32_t MaxDirectoryValue = 9'999'999;

/// The file's first line, without its line end.
std::string FormatDirectory(const TSectionDirectory& directory);
/// A malformed or missing field reads as 0.
TSectionDirectory ParseDirectory(std::string_view firstLine);

/// The lines that open and close the sections of the text part.
namespace section {
constexpr std::string_view Misc = "&&&MISC", GenObj = "&&&GENOBJ", NpcFort = "&&&NPCFORT";
constexpr std::string_view End = "&&&END", Done = "&&&DONE";
}  // namespace section

/// Followed by an entry for each text from 0 to LastTextNumber, then by the string data.
struct TStringIndexHeader {
    char Signature[2] = {'S', 'B'};
    Word LastTextNumber;
};
static_assert(sizeof(TStringIndexHeader) == 4);

/// Where in the string data a text lies: there it is a length byte and its characters.
struct TStringIndexEntry {
    static constexpr std::int32_t NoText = 0xFFFFFF;

    Word Low = 0xFFFF;
    Byte High = 0xFF;

    static TStringIndexEntry At(std::int32_t offset) { return {offset & 0xFFFF, offset >> 16}; }
    std::int32_t Offset() const { return High << 16 | Low; }
    bool empty() const { return Offset() == NoText; }
};
static_assert(sizeof(TStringIndexEntry) == 3);

struct StringSection {
    int LastTextNumber = 0;
    std::int64_t IndexStart = 0, DataStart = 0;  // positions in the file
};

struct DeviceDefinitions {
    TDeviceTable Table;  // NIL and missing numbers hold a copy of device 0, whose Num they keep
    int LoadedCount = 0, NilCount = 0, MissingCount = 0;
};

/// All zero, where a new TMiscSetup holds the game's defaults.
TMiscSetup BlankSetup();

/// The open file. Nothing is kept but the directory. A part that does not lie within the file stops the
/// program with one line on standard error and the error number ENODATA.
class GameDefFile {
public:
    explicit GameDefFile(std::string_view name = GameDefName);

    const TSectionDirectory& Directory() const { return directory_; }
    /// For the caches of game texts and script code, which read pages of their own.
    const os::File& File() const { return file_; }

    /// The lines of the text part, from the directory's line up to and including "&&&DONE".
    std::vector<std::string> ReadTextLines() const;
    StringSection LocateStrings() const;
    /// One text as stored, without any cache; empty for a number that the file does not have.
    std::string ReadText(int number) const;

    /// Bytes beyond a short block keep the values given.
    TMiscSetup ReadSetup(TMiscSetup beyondBlock = {}) const;

    /// Every field of the directory is seven digits, and the setup block begins behind it, within the file.
    /// The next two need that, and take a block that the end of the file cuts short as far as it goes.
    bool LocatesSetupBlock() const;
    TMiscSetup ReadStoredSetup() const;
    /// Replaces the file by a copy that differs only within the block. Whoever has it open keeps the old one.
    void ReplaceSetup(const TMiscSetup& setup) const;

    TTerrainTable ReadTerrain() const;
    /// False when the device table is no whole number of records, which callers report in their own way.
    bool HasWholeDeviceTable() const;
    DeviceDefinitions ReadDevices() const;
    TQuestTable ReadQuests() const;
    /// The size of every defined level is held to that of a map file.
    TWorldRecord ReadWorld() const;

    /// Cells outside the level's size, and all of an undefined level, are 0.
    TMapFile ReadCells(const TLevelRecord& level) const;

    /// Monster n is element n - 1.
    std::vector<TEncounterZone> ReadMonsterIndex(const TWorldRecord& world) const;
    TMonsterData ReadMonster(const TEncounterZone& indexEntry) const;

    std::vector<TTalkIndex> ReadTalkIndex(const TWorldRecord& world) const;
    std::vector<TTalkEntry> ReadTalkEntries(const TWorldRecord& world, const TTalkIndex& person) const;
    std::vector<TCombatTextClass> ReadCombatClasses(const TWorldRecord& world) const;

    /// Menus count from 1. A number that the data set does not have gives a menu without texts and keys.
    TMenuRecord ReadMenu(const TWorldRecord& world, int number) const;

    /// Any other stretch of the file; `part` names it in the error message.
    std::string ReadBytes(std::string_view part, std::int64_t offset, std::int64_t size) const;

private:
    template <Record T>
    T ReadRecord(std::string_view part, std::int64_t offset) const;
    template <Record T>
    std::vector<T> ReadRecords(std::string_view part, std::int64_t offset, int count) const;
    void RequireWithinFile(std::string_view part, std::int64_t offset, std::int64_t size) const;
    std::int64_t SetupBlockSize() const;
    std::int64_t StoredSetupSize() const;

    os::File file_;
    TSectionDirectory directory_;
};
