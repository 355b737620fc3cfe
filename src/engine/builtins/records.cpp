#include "door/output.h"
#include "engine/builtins/tables.h"
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/npc_fortresses.h"
#include "storage/game_lock.h"

namespace {

constexpr bool IsUserNumber(int n) { return n >= 1 && n <= MaxUsers; }

/// Empty for a number that the table does not have; scripts never ask for entry 0.
template <typename T, int N, int First>
T Entry(const Slots<T, N, First>& table, int n) {
    return n >= 1 && table.Has(n) ? table[n] : T{};
}

/// Scripts see the device table as the addresses of its records. A number without a definition of its own has
/// that of device 0.
ScriptAddress DeviceAddresses() {
    static Slots<AddressField, MaxDevice + 1, 0> addresses;
    if (addresses[0].Bits == 0) {
        for (int device = 0; device <= MaxDevice; ++device) {
            addresses[device] = Share(DefinitionTable[DefinitionTable[device].Num == device ? device : 0]);
        }
    }
    return Share(addresses);
}

void GetFighter(int n, ScriptAddress variable) {
    if (n == 1 || n == 2)
        ScriptRecord<AddressField>(variable) = Share(n == 1 ? CurrentUser : OpponentFighter.User);
}

std::optional<ScriptAddress> FortressAddress(int n) {
    if (FortressTable.Has(n)) return Share(FortressTable[n]);
    WriteLine("KETH Fault: base number of out range in getbase");
    return {};
}

void LoadUser(int n, ScriptAddress record) {
    if (IsUserNumber(n)) ScriptRecord<TUserRecord>(record) = LoadUserRecord(n);
}

void SaveUser(int n, ScriptAddress record) {
    if (IsUserNumber(n)) SaveUserRecord(n, ScriptRecord<TUserRecord>(record));
}

/// The owner whom the world's own keeps show, and the monsters that stand for a character: their records
/// answer to the names that the world gives them, whatever state the records are in.
bool IsWorldsOwn(int n, const TUserRecord& user) {
    return n == NpcOwner || IsLinkedMonsterName(user.RealName);
}

/// A character who is still being made holds his alias only while his node holds him: one whose node was
/// killed meanwhile is made anew at his next call.
bool HoldsAlias(int n, const TUserRecord& user, std::string_view alias) {
    return EqualsIgnoringCase(user.Alias, alias) &&
           (IsWorldsOwn(n, user) || !user.IsUnborn() || UserFile::IsHeld(n));
}

/// Also before the maintenance has made the monster's record.
bool NamesALinkedMonster(std::string_view name) {
    for (int monster = 1; monster <= MonsterCount(); ++monster) {
        if (MonsterZone(monster).HasFlag(monster_flag::IsReal) &&
            EqualsIgnoringCase(ReadMonsterData(monster).Name, name))
            return true;
    }
    return false;
}

bool NameTaken(std::string_view name) {
    if (NamesALinkedMonster(name)) return true;
    for (int n = 1; n <= MaxUsers; ++n) {
        const TUserRecord user = LoadUserRecord(n);
        if (n != CurrentUserNumber && (EqualsIgnoringCase(user.RealName, name) || HoldsAlias(n, user, name)))
            return true;
    }
    return false;
}

/// The alias is the current player's on the disk at once, so that no other node gives it away while his
/// character is still being made.
bool ClaimAlias(std::string_view alias) {
    const GameFilesLock lock;
    if (NameTaken(alias)) return false;
    for (int n = 1; n <= MaxUsers; ++n) {
        TUserRecord stale = LoadUserRecord(n);
        if (n == CurrentUserNumber || !stale.IsUnborn() || !EqualsIgnoringCase(stale.Alias, alias)) continue;
        stale.Alias = "";  // the claim of one whose node died before his character was made
        SaveUserRecord(n, stale);
    }
    CurrentUser.Alias = alias;
    if (!IsUserNumber(CurrentUserNumber)) return true;
    TUserRecord stored = LoadUserRecord(CurrentUserNumber);
    stored.Alias = alias;
    SaveUserRecord(CurrentUserNumber, stored);
    SyncUserFile();
    return true;
}

void CountStatisticA(int n, int amount) {
    if (!GameRecord.Statistics.Has(n)) return;
    TStatisticsRecord& record = GameRecord.Statistics[n];
    ++record.CountA;
    record.LastName = CurrentUser.RealName.view();
    record.TotalA.AddClamped(amount);
}

template <auto Count, auto Total, auto DayTotal>
void CountStatistic(int n, int amount) {
    if (!GameRecord.Statistics.Has(n)) return;
    TStatisticsRecord& record = GameRecord.Statistics[n];
    ++(record.*Count);
    (record.*Total).AddClamped(std::max(amount, 0));
    (record.*DayTotal).AddClamped(std::max(amount, 0));
}

std::int64_t Statistic(int n, int field) {
    const TStatisticsRecord record = Entry(GameRecord.Statistics, n);
    const Slots<std::int64_t, 7> fields{{record.CountA, record.CountB, record.CountC, record.TotalB,
                                         record.TotalC, record.DayTotalB, record.DayTotalC}};
    return Entry(fields, field);
}

using Stats = TStatisticsRecord;

constexpr Builtin Table[] = {
    {102, [](AddressField& variable) { variable = Share(CurrentUser); }},
    {103, [](AddressField& variable) { variable = DeviceAddresses(); }},
    {130, [](AddressField& variable) { variable = Share(CurrentUserNumber); }},
    {131, Plain<GetFighter>},
    {199, Plain<FortressAddress>},

    {142, Plain<LoadUser>},
    {143, Plain<SaveUser>},
    {144, Plain<NameTaken>},
    {222, Plain<ClaimAlias>},

    {200, [](int n, TPylonType& copy) { copy = Entry(WorldData.PylonTypes, n); }},
    {201, [](int n, TLevelRecord& copy) { copy = Entry(WorldData.Levels, n); }},
    {152, [](int n, TTerrainDef& copy) { copy = Entry(TerrainTable, n); }},
    {202, [](int device) { return NewItem(device); }},
    {132, [] { return SetupRecord.AmmoKinds; }},
    {133, [](int kind) { return Entry(SetupRecord.AmmoName, kind).str(); }},
    {134, [](int kind) { return Entry(SetupRecord.AmmoRate, kind); }},

    {174, Plain<CountStatisticA>},
    {175, Plain<CountStatistic<&Stats::CountB, &Stats::TotalB, &Stats::DayTotalB>>},
    {176, Plain<CountStatistic<&Stats::CountC, &Stats::TotalC, &Stats::DayTotalC>>},
    {185, Plain<Statistic>},
};

}  // namespace

BuiltinTable RecordBuiltins() { return Table; }
