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

/// Every writer stores 1 for true.
bool IsFlag(const Bool& flag) { return FirstByteOf(flag) <= 1; }

bool AreFlags(std::initializer_list<Bool> flags) { return std::ranges::all_of(flags, IsFlag); }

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

bool IsSound(const TPuritronSlot& slot) {
    return IsFlag(slot.Present) && IsFlag(slot.Reroll) && FitsItsField(slot.Provider);
}

/// A free record keeps what its last holder left there, which was sound as well.
bool IsSound(const TUserRecord& user) {
    return FitsItsField(user.RealName) && FitsItsField(user.Alias) && user.Team <= MaxTeams &&
           AreFlags({user.Alive, user.ExpertMode, user.ColouredMap, user.ForcedAnsi, user.ChargeUseOff,
                     user.DeliveryMissionTaken, user.MissionItemHandedIn, user.BonusGranted});
}

bool IsSound(const TCloneRecord& clone) {
    return FitsItsField(clone.RealName) && FitsItsField(clone.Alias) && IsFlag(clone.Alive);
}

bool IsSound(const TPlayerPosition& entry) { return IsFlag(entry.Alive); }

bool IsSound(const TFortressRecord& fortress) {
    return FitsItsField(fortress.Name) && FitsItsField(fortress.Password) &&
           AreFlags({fortress.Active, fortress.UnionListing});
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

/// Every writer puts an empty record first.
bool IsSoundObjectFile(std::string_view bytes) {
    const bool whole = !bytes.empty() && bytes.size() % sizeof(TItem) == 0;
    return whole && std::ranges::all_of(bytes.substr(0, sizeof(TItem)), [](char byte) { return byte == 0; });
}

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

/// A table cut short ends the program as it did before it was checked: as a failed read.
bool IsSoundPositionTable(std::string_view bytes) {
    if (bytes.size() < sizeof(TPlayerPositionTable)) os::FailOnFile(live_file::Positions, ENODATA);
    return IsSoundTable<TPlayerPositionTable>(bytes);
}

/// In the order of the start; each line is worded as sysops know it.
struct LiveFileCheck {
    std::string_view File;
    bool (*IsSound)(std::string_view bytes);
    std::string_view Line;
};
constexpr LiveFileCheck Checks[] = {
    {live_file::Users, HoldsEveryUsersRecord<TUserRecord>, "Error - USERS.DAT has been corrupted!"},
    {live_file::Clones, HoldsEveryUsersRecord<TCloneRecord>, "Error - CLONES.DAT has been corrupted!"},
    {live_file::Objects, IsSoundObjectFile, "Error - OBJECTS.DAT is corrupted!"},
    {live_file::Fortresses, IsSoundTable<TFortressTable>, "Error - BASES.DAT has been corrupted!"},
    {live_file::Positions, IsSoundPositionTable, "Error - USERIDX.DAT has been corrupted!"},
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
