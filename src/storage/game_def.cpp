/*
 * Reads the sections of a game definition file, found through a directory of decimal numbers in
 * its first line. The constructor parses that line into directory_, and each reader takes its
 * offset from there or from a record read earlier, such as the world record for monsters, talk and
 * menus. These reads pass through RequireWithinFile, which ends the program when a range lies
 * outside the file. Setup is the one section that is also written back, by replacing the file with
 * its setup bytes exchanged.
 */
#include "storage/game_def.h"

#include <cerrno>

#include "common/strings.h"
#include "platform/os/process.h"
#include "storage/data_tables.h"
#include "storage/text_file.h"

namespace {

constexpr int HeaderLineLength = 80;
// Ten fields of 7 digits after the leading semicolon take 71 characters; the other 9 of the line
// are filler.
constexpr int FieldWidth = 7;

// The order is that of the numbers in the line. Writing and parsing both follow this list, so a
// change of order here changes the file format.
constexpr std::int32_t TSectionDirectory::*DirectoryFields[] = {
    &TSectionDirectory::StringIndexOffset, &TSectionDirectory::WorldOffset,
    &TSectionDirectory::TerrainOffset,     &TSectionDirectory::DeviceOffset,
    &TSectionDirectory::SetupOffset,       &TSectionDirectory::SetupSize,
    &TSectionDirectory::DeviceTableSize,   &TSectionDirectory::DataSetVersion,
    &TSectionDirectory::QuestOffset,       &TSectionDirectory::KethCodeOffset,
};

/// Signed, for sums with the numbers of a file.
template <Record T>
constexpr std::int64_t SizeOf = sizeof(T);

// Replaces the front of the setup and keeps the rest. The block must not be longer than the
// record, which SetupBlockSize ensures for the callers.
TMiscSetup LaidOver(TMiscSetup setup, std::string_view block) {
    std::ranges::copy(block, WritableBytesOf(setup).begin());
    return setup;
}

}  // namespace

std::string FormatDirectory(const TSectionDirectory& directory) {
    std::string line = ";";
    // Zeros on the left keep the columns fixed: 1234 becomes 0001234.
    for (const auto field : DirectoryFields) line += PadLeft(IntToStr(directory.*field), FieldWidth, '0');
    return PadRight(line, HeaderLineLength, '!');
}

TSectionDirectory ParseDirectory(std::string_view firstLine) {
    // Padding lets substr take every field even from a short line, where a start beyond the end
    // would throw.
    const std::string line = PadRight(firstLine, HeaderLineLength);
    TSectionDirectory directory;
    int position = 1;
    for (const auto field : DirectoryFields) {
        directory.*field = StrToLong(line.substr(position, FieldWidth));
        position += FieldWidth;
    }
    return directory;
}

// Built from zero bytes, so it doesn't depend on the record's own default values.
TMiscSetup BlankSetup() { return RecordFrom<TMiscSetup>(std::string(sizeof(TMiscSetup), '\0')); }

GameDefFile::GameDefFile(std::string_view name) : file_(os::File::Open(name)) {
    directory_ = ParseDirectory(ReadBytes("directory", 0, HeaderLineLength));
}

void GameDefFile::RequireWithinFile(std::string_view part, std::int64_t offset, std::int64_t size) const {
    // Subtracts the offset instead of adding it to the size, so large numbers from a damaged file
    // can't overflow. In a file of 100 bytes, offset 90 allows a size of 10 but not 11. Callers go
    // on to read without a check of their own.
    if (offset >= 0 && size >= 0 && size <= file_.Size() - offset) return;
    os::Complain(file_.Name() + " is damaged: its " + std::string(part) + " does not lie within the file.");
    os::Exit(ENODATA);
}

std::string GameDefFile::ReadBytes(std::string_view part, std::int64_t offset, std::int64_t size) const {
    // Comes before the range check, so an empty section may have any offset without counting as
    // damage.
    if (size == 0) return {};
    RequireWithinFile(part, offset, size);
    std::string bytes(size, '\0');
    file_.Read(offset, bytes);
    return bytes;
}

template <Record T>
T GameDefFile::ReadRecord(std::string_view part, std::int64_t offset) const {
    return RecordFrom<T>(ReadBytes(part, offset, SizeOf<T>));
}

template <Record T>
std::vector<T> GameDefFile::ReadRecords(std::string_view part, std::int64_t offset, int count) const {
    if (count == 0) return {};
    // Checked before the vector is made, so a damaged count can't ask for a huge allocation; a
    // negative one gives a negative size and is refused too.
    RequireWithinFile(part, offset, count * SizeOf<T>);
    std::vector<T> records(count);
    file_.Read(offset, {reinterpret_cast<char*>(records.data()), records.size() * sizeof(T)});
    return records;
}

std::vector<std::string> GameDefFile::ReadTextLines() const {
    // The text part runs from the start of the file to the string index, so the directory line is
    // among the lines returned.
    return SplitLines(ReadBytes("text part", 0, directory_.StringIndexOffset));
}

StringSection GameDefFile::LocateStrings() const {
    const int last =
        ReadRecord<TStringIndexHeader>("string index", directory_.StringIndexOffset).LastTextNumber;
    const std::int64_t start = directory_.StringIndexOffset + SizeOf<TStringIndexHeader>;
    // Texts count from 0, so a last number of 9 means 10 entries. The string data begins right
    // behind them.
    const std::int64_t size = (last + 1) * SizeOf<TStringIndexEntry>;
    RequireWithinFile("string index", start, size);
    return {last, start, start + size};
}

std::string GameDefFile::ReadText(int number) const {
    const StringSection strings = LocateStrings();
    // An unknown number gives an empty text and, unlike a damaged file, doesn't end the program.
    if (number < 0 || number > strings.LastTextNumber) return {};
    const auto entry = ReadRecord<TStringIndexEntry>("string index",
                                                     strings.IndexStart + number * SizeOf<TStringIndexEntry>);
    if (entry.empty()) return {};
    const std::int64_t start = strings.DataStart + entry.Offset();
    // A length byte comes before the characters: with an offset of 50 the length is at DataStart +
    // 50 and the text begins at DataStart + 51.
    return ReadBytes("string data", start + 1, ReadRecord<Byte>("string data", start));
}

std::int64_t GameDefFile::SetupBlockSize() const {
    // A block longer than the record is used only as far as the record goes.
    return std::min<std::int64_t>(directory_.SetupSize, SizeOf<TMiscSetup>);
}

std::int64_t GameDefFile::StoredSetupSize() const {
    // Also allows for a file that ends inside the block. LocatesSetupBlock should hold first, as
    // an offset beyond the file would make this negative.
    return std::min(SetupBlockSize(), file_.Size() - directory_.SetupOffset);
}

TMiscSetup GameDefFile::ReadSetup(TMiscSetup beyondBlock) const {
    // Demands the whole block and ends the program if the file is too short for it. What a shorter
    // block doesn't cover comes from beyondBlock.
    return LaidOver(beyondBlock, ReadBytes("setup block", directory_.SetupOffset, SetupBlockSize()));
}

bool GameDefFile::LocatesSetupBlock() const {
    // Looks at the raw characters, 70 of them after the semicolon, since the parsed numbers no
    // longer show whether each field was all digits. The offset may equal the file's size, which
    // leaves a stored block of 0 bytes.
    const std::string fields = ReadBytes("directory", 1, std::size(DirectoryFields) * FieldWidth);
    return std::ranges::all_of(fields, IsDigit) && directory_.SetupOffset >= HeaderLineLength &&
           directory_.SetupOffset <= file_.Size();
}

TMiscSetup GameDefFile::ReadStoredSetup() const {
    // Accepts a block cut off by the end of the file; the bytes it lacks stay zero.
    return LaidOver(BlankSetup(), ReadBytes("setup block", directory_.SetupOffset, StoredSetupSize()));
}

void GameDefFile::ReplaceSetup(const TMiscSetup& setup) const {
    // Exactly as many bytes go in as come out, so the file keeps its length and the other offsets
    // in the directory stay valid.
    const std::string_view block = BytesOf(setup).substr(0, StoredSetupSize());
    std::string content = ReadBytes("content", 0, file_.Size());
    os::ReplaceFile(file_.Name(), content.replace(directory_.SetupOffset, block.size(), block));
}

TTerrainTable GameDefFile::ReadTerrain() const {
    return ReadRecord<TTerrainTable>("terrain table", directory_.TerrainOffset);
}

bool GameDefFile::HasWholeDeviceTable() const { return directory_.DeviceTableSize % SizeOf<TDeviceDef> == 0; }

DeviceDefinitions GameDefFile::ReadDevices() const {
    // The division drops an incomplete last record, and the cap keeps the count within the table.
    const int count = std::min<int>(directory_.DeviceTableSize / SizeOf<TDeviceDef>, TDeviceTable::Count);
    const auto records = ReadRecords<TDeviceDef>("device table", directory_.DeviceOffset, count);
    DeviceDefinitions devices;
    // Number 0 must come first, because missing and empty devices become copies of it. It is
    // loaded even when it is empty itself. Each number raises one of the three counts, so together
    // they cover the table.
    for (int number = 0; number <= MaxDevice; ++number) {
        if (number >= count) {
            devices.Table[number] = devices.Table[0];
            ++devices.MissingCount;
        } else if (number > 0 && IsEmptyDefinition(records[number])) {
            devices.Table[number] = devices.Table[0];
            ++devices.NilCount;
        } else {
            devices.Table[number] = records[number];
            devices.Table[number].Num = number;
            ++devices.LoadedCount;
        }
    }
    return devices;
}

TQuestTable GameDefFile::ReadQuests() const {
    return ReadRecord<TQuestTable>("quest table", directory_.QuestOffset);
}

TWorldRecord GameDefFile::ReadWorld() const {
    auto world = ReadRecord<TWorldRecord>("world record", directory_.WorldOffset);
    for (TLevelRecord& level : world.Levels) {
        // Limits the sizes to what a map can hold, for code that uses them as loop bounds.
        level.XSize = std::min<int>(level.XSize, MaxMapSize);
        level.YSize = std::min<int>(level.YSize, MaxMapSize);
    }
    return world;
}

TMapFile GameDefFile::ReadCells(const TLevelRecord& level) const {
    TMapFile map;
    // A level that isn't defined gives an untouched map, and its offset is never looked at.
    if (!level.Defined) return map;
    const int xSize = std::min<int>(level.XSize, MaxMapSize), ySize = std::min<int>(level.YSize, MaxMapSize);
    const std::string cells = ReadBytes("level map", level.CellOffset, xSize * ySize);
    for (int x = 1; x <= xSize; ++x) {
        // Cells are stored column by column, while the map counts from 1: with ySize 20, x = 2 and
        // y = 3 lie at 1 * 20 + 2 = 22.
        for (int y = 1; y <= ySize; ++y) map[x][y] = cells[(x - 1) * ySize + y - 1];
    }
    return map;
}

std::vector<TEncounterZone> GameDefFile::ReadMonsterIndex(const TWorldRecord& world) const {
    return ReadRecords<TEncounterZone>("monster index", world.MonsterIndexOffset, world.MonsterCount);
}

TMonsterData GameDefFile::ReadMonster(const TEncounterZone& indexEntry) const {
    return ReadRecord<TMonsterData>("monster data", indexEntry.DataOffset);
}

std::vector<TTalkIndex> GameDefFile::ReadTalkIndex(const TWorldRecord& world) const {
    return ReadRecords<TTalkIndex>("talk index", world.TalkIndexOffset, world.TalkIndexCount);
}

std::vector<TTalkEntry> GameDefFile::ReadTalkEntries(const TWorldRecord& world,
                                                     const TTalkIndex& person) const {
    // Limits the person's entries to those left in the table: 5 entries from number 18 on, in a
    // table of 20, give 2. A first entry beyond the end makes this negative, which max turns into
    // an empty list.
    const int count = std::min<int>(person.EntryCount, world.TalkEntryCount - person.FirstEntry);
    return ReadRecords<TTalkEntry>(
        "talk data", world.TalkEntryOffset + person.FirstEntry * SizeOf<TTalkEntry>, std::max(count, 0));
}

std::vector<TCombatTextClass> GameDefFile::ReadCombatClasses(const TWorldRecord& world) const {
    return ReadRecords<TCombatTextClass>("combat text table", world.CombatTextOffset, world.CombatTextCount);
}

TMenuRecord GameDefFile::ReadMenu(const TWorldRecord& world, int number) const {
    // Menus count from 1, so number 3 lies two records in. A number out of range gives an empty
    // record.
    if (number < 1 || number > world.MenuCount) return {};
    return ReadRecord<TMenuRecord>("menu table", world.MenuOffset + (number - 1) * SizeOf<TMenuRecord>);
}
