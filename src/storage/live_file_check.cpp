#include "storage/live_file_check.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <limits>
#include <span>

#include "storage/live_files.h"
#include "storage/maintenance_date.h"
#include "storage/message_base.h"

namespace {

std::uint8_t FirstByteOf(const Record auto& field) {
    return static_cast<std::uint8_t>(BytesOf(field).front());
}

template <std::size_t Capacity>
bool FitsItsField(const ShortString<Capacity>& name) {
    return FirstByteOf(name) <= Capacity;
}

bool NoneNegative(std::initializer_list<std::int64_t> figures) {
    return std::ranges::none_of(figures, [](std::int64_t figure) { return figure < 0; });
}

/// Only the first sum is made of amounts of either sign.
bool IsSound(const TStatisticsRecord& counts) {
    return FitsItsField(counts.LastName) &&
           NoneNegative({counts.CountA, counts.CountB, counts.CountC, counts.TotalB, counts.TotalC,
                         counts.DayTotalB, counts.DayTotalC});
}

/// The place is a character's, whose coordinates are bytes.
bool IsSound(const TTerrainOverride& change) {
    constexpr int Highest = std::numeric_limits<std::uint8_t>::max();
    return change.X <= Highest && change.Y <= Highest && change.MapLevel <= Highest;
}

// A flag is not tested: any byte but 0 reads as true, and a data set's scripts may store any.

bool IsSound(const TPuritronSlot& slot) { return FitsItsField(slot.Provider); }

/// A free record keeps what its last holder left there, which was sound as well.
bool IsSound(const TUserRecord& user) {
    return FitsItsField(user.RealName) && FitsItsField(user.Alias) && user.Team <= MaxTeams;
}

bool IsSound(const TCloneRecord& clone) { return FitsItsField(clone.RealName) && FitsItsField(clone.Alias); }

bool IsSound(const TFortressRecord& fortress) {
    return FitsItsField(fortress.Name) && FitsItsField(fortress.Password);
}

bool IsSound(const TTeamRecord& team) {
    return team.MemberCount <= team.Members.Count && FitsItsField(team.Name) && FitsItsField(team.Password);
}

/// A deleted letter keeps its line count.
bool IsSound(const TMessageIndex& letter) {
    return FitsItsField(letter.From) && FitsItsField(letter.To) && FitsItsField(letter.Subject) &&
           FitsItsField(letter.Date) && letter.LineCount <= MaxMessageLines && letter.BodyOffset >= 0;
}

bool AllSound(const auto& entries) {
    return std::ranges::all_of(entries, [](const auto& entry) { return IsSound(entry); });
}

bool HasSoundOverrides(const TMDataRecord& game) {
    if (game.TerrainOverrideCount > game.TerrainOverrides.Count) return false;
    return AllSound(std::span(game.TerrainOverrides.begin(), game.TerrainOverrideCount.get()));
}

/// Whole records only, and each passes the test. A file may be long, so the records are not copied out.
template <Record T>
bool EveryRecord(std::string_view bytes, const auto& test) {
    if (bytes.size() % sizeof(T) != 0) return false;
    for (; !bytes.empty(); bytes.remove_prefix(sizeof(T))) {
        if (!test(RecordFrom<T>(bytes))) return false;
    }
    return true;
}

template <Record T>
bool AreSoundRecords(std::string_view bytes) {
    return EveryRecord<T>(bytes, [](const T& record) { return IsSound(record); });
}

/// A table is one record of its own.
template <Record T>
bool IsSoundTable(std::string_view bytes) {
    if (bytes.size() != sizeof(T)) return false;
    return AllSound(RecordFrom<T>(bytes));
}

/// The first record is read and skipped, whatever it holds.
bool IsSoundObjectFile(std::string_view bytes) { return !bytes.empty() && bytes.size() % sizeof(TItem) == 0; }

bool IsSoundGameRecord(std::string_view bytes) {
    return bytes.size() == sizeof(TMDataRecord) && HoldsSoundValues(RecordFrom<TMDataRecord>(bytes));
}

/// More text than the index points to is sound: a node that stopped while posting had written the text, and
/// not yet its record.
bool HoldsEveryText(std::string_view index) {
    const std::int64_t size =
        os::FileExists(live_file::MessageBodies) ? os::File::Open(live_file::MessageBodies).Size() : 0;
    return EveryRecord<TMessageIndex>(index, [&](const TMessageIndex& letter) {
        return std::int64_t{letter.BodyOffset.get()} + letter.BodyLength <= size;
    });
}

std::optional<std::string_view> FindDamagedLetters() {
    const std::optional<std::string> index = os::ReadFileIfPresent(live_file::MessageIndex);
    if (!index) return {};
    if (!AreSoundRecords<TMessageIndex>(*index)) return "Error - MSGIDX.DAT is corrupted!";
    if (!HoldsEveryText(*index)) return "Error - MSGBDY.DAT is corrupted!";
    return {};
}

template <Record T>
bool HoldsEveryUsersRecord(std::string_view bytes) {
    return bytes.size() == RecordsPerUserFile * sizeof(T) && AreSoundRecords<T>(bytes);
}

/// Every record after the first, which holds nobody, is free or a character's, and so has a name: one
/// without is neither, and no caller could ever be given it.
bool IsSoundUserFile(std::string_view bytes) {
    if (!HoldsEveryUsersRecord<TUserRecord>(bytes)) return false;
    for (int number = 1; number < RecordsPerUserFile; ++number) {
        if (RecordFrom<TUserRecord>(bytes.substr(number * sizeof(TUserRecord))).RealName.empty())
            return false;
    }
    return true;
}

/// Its first 1,020 bytes are read, whatever they hold and whatever follows; a table cut short ends the
/// program as a failed read does.
bool IsWholePositionTable(std::string_view bytes) {
    if (bytes.size() < sizeof(TPlayerPositionTable)) os::FailOnFile(live_file::Positions, ENODATA);
    return true;
}

/// In the order of the start; each line is worded as sysops know it.
struct LiveFileCheck {
    std::string_view File;
    bool (*IsSound)(std::string_view bytes);
    std::string_view Line;
};
constexpr LiveFileCheck Checks[] = {
    {live_file::Users, IsSoundUserFile, "Error - USERS.DAT has been corrupted!"},
    {live_file::Clones, HoldsEveryUsersRecord<TCloneRecord>, "Error - CLONES.DAT has been corrupted!"},
    {live_file::Objects, IsSoundObjectFile, "Error - OBJECTS.DAT is corrupted!"},
    {live_file::Fortresses, IsSoundTable<TFortressTable>, "Error - BASES.DAT has been corrupted!"},
    {live_file::Positions, IsWholePositionTable, {}},  // never refused
    {live_file::GameRecord, IsSoundGameRecord, "Error - MDATA.dat has been corrupted."},
    {live_file::Teams, IsSoundTable<TTeamTable>, "Error - Teams.Dat has been corrupted."},
};

}  // namespace

bool HoldsSoundValues(const TMDataRecord& game) {
    return AllSound(game.Statistics) && AllSound(game.PuritronSlots) && HasSoundOverrides(game) &&
           NoneNegative({game.TaxPoolExtra, game.TaxCollected, game.TotalCountA, game.TotalCountB}) &&
           IsMaintenanceStamp(game.MaintenanceStamp);
}

std::optional<std::string_view> FindDamagedLiveFile() {
    for (const LiveFileCheck& check : Checks) {
        const std::optional<std::string> bytes = os::ReadFileIfPresent(check.File);
        if (bytes && !check.IsSound(*bytes)) return check.Line;
    }
    return FindDamagedLetters();
}
