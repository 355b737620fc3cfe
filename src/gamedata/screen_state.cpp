/*
 * Builds the records that describe the player's state, and shares them with a local graphics
 * display and, as packets, with a PICTEL terminal. The Refresh functions do nothing when neither
 * is there, and otherwise pass on PictelActive as the wish to send. A full or status update fills
 * a record, publishes it under StatusLock, and sends a packet only if its checksum has changed;
 * then it sends an overview map that is still pending. Both kinds of update work on ScanRecord and
 * FullRecordCrc, so one affects what the other takes for a change.
 */
#include "gamedata/screen_state.h"

#include <algorithm>
#include <utility>

#include "common/checksums.h"
#include "common/version.h"
#include "door/caller.h"
#include "door/display.h"
#include "door/pictel.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/hunger.h"
#include "gamedata/item_lists.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "gamedata/scene.h"
#include "gamedata/tile_transitions.h"

namespace {

std::uint32_t FullRecordCrc = 0, MiscRecordCrc = 0;
int PreviousOverviewLevel = 0;

/// Tells whether the record differs from the one that the checksum was last taken of.
bool NoteChange(const Record auto& record, std::uint32_t& savedCrc) {
    const std::uint32_t crc = Crc32(BytesOf(record));
    // The new checksum is stored in the same step, so a second call with the same record would
    // answer false. Each update therefore asks once and keeps the answer.
    return std::exchange(savedCrc, crc) != crc;
}

template <Record T>
void Publish(T& shared, const T& value) {
    // The value is complete before the lock is taken, which is then held for one assignment only.
    const StatusLock lock;
    shared = value;
}

TTimeStamp TimeStamp() {
    const os::DateTime now = os::Now();
    return {now.Hour, now.Minute, now.Second, now.Hundredths};
}

/// The fields that the full record and the status record share.
void FillStatus(auto& record, const ItemSummary& carried) {
    record.HitPoints = CurrentUser.HitPoints;
    record.Experience = CompToLong(CurrentUser.Experience);
    record.Money = CompToLong(CurrentUser.Money);
    record.HungerLevel = HungerLevel(CurrentUser);
    record.Items = carried.Items;
    record.Flags = carried.Flags | scan_flag::Built;
    record.MinutesLeft.SetClamped(TimeLeft());
    record.LocationName = CurrentLocationName();
    record.QuestFlags = CurrentUser.QuestFlags;
    record.BankAccount = CompToLong(CurrentUser.BankAccount);
    record.GameAccount = CurrentUser.GameAccount;
    record.Loan = CurrentUser.Loan;
}

void BuildMapWindow(TScanRecord& record, Place centre, bool fullScan) {
    // A full scan covers 9 by 9 cells and a normal one 5 by 5, both around ScanCentre. Cells
    // outside the window or off the map keep what the new record started with.
    const int reach = fullScan ? 4 : 2;
    for (int row = ScanCentre - reach; row <= ScanCentre + reach; ++row) {
        for (int column = ScanCentre - reach; column <= ScanCentre + reach; ++column) {
            const Place cell{centre.Level, centre.X + column - ScanCentre, centre.Y + row - ScanCentre};
            if (!IsOnMap(cell)) continue;
            const CellTile tile = CellPicture(cell, TerrainAt);
            record.Pictures[column][row] = tile.Picture;
            Byte& flags = record.CellFlags[column][row];
            // This assignment has to come before the others, which only add bits to it.
            flags = tile.Variant << cell_flag::VariantShift;
            if (AnyObjectAt(cell)) flags |= cell_flag::Objects;
            if (VisibleFortressAt(cell, centre)) flags |= cell_flag::Fortress;
            // The player's own square gets this flag only when somebody else stands there too,
            // since PlayerAt prefers others to him.
            if (OtherPlayerAt(cell)) flags |= cell_flag::Player;
        }
    }
}

TScanRecord BuildScanRecord(Place centre, bool fullScan) {
    TScanRecord record;
    MoveTo(record, centre);
    if (IsWilderness(centre.Level)) {
        record.Distance = DistanceFromOrigin(centre);
        if (TerrainAt(centre) != 0) record.TerrainName = TerrainDefAt(centre).TerrainName;
    }
    record.Danger = SquareDangerPercent();
    BuildMapWindow(record, centre, fullScan);
    const ItemSummary carried = BuildItemLists(CurrentUser);
    FillStatus(record, carried);
    record.DangerModifierState = carried.DangerModifierState;
    // Must follow FillStatus, which assigns Flags as a whole and would wipe out this bit.
    if (fullScan) record.Flags |= scan_flag::FullScan;
    return record;
}

THostInfoRecord BuildHostRecord() {
    // Needed for ArmourUses, which takes the figure from the definition of the armour, not the
    // uses of the piece that is worn, and is 0 without armour.
    const TItem& armour = CurrentUser.Equipment[equipment::Armour];
    return {.Format = 1,
            .HostVersion = GameVersion,
            .RealName = CurrentUser.RealName.view(),
            .Alias = CurrentUser.Alias.view(),
            .SysopName = Caller.SysopName(),
            .BbsName = Caller.BbsName,
            .MaxHitPoints = CurrentUser.MaxHitPoints,
            .Strength = EffectiveAttribute(CurrentUser, Attribute::Strength),
            .Dexterity = EffectiveAttribute(CurrentUser, Attribute::Dexterity),
            .Agility = EffectiveAttribute(CurrentUser, Attribute::Agility),
            .Level = CurrentUser.Level,
            .DatasetName = DataSetInfo.Name,
            .DatasetAuthor = DataSetInfo.Author,
            .Level2Experience = SetupRecord.Level2Experience,
            .ExperienceMult = SetupRecord.ExperienceMult,
            .ExperLevelRepeat = SetupRecord.ExperLevelRepeat,
            .BonusPointsPerLevel = SetupRecord.BonusPointsPerLevel,
            .ArmourUses = armour.empty() ? Word{} : Definition(armour).UsesLeft};
}

/// A fight changes nothing but the inventory, the two weapons and the armour.
void CopyCombatIntoScan() {
    constexpr int LastSlot = InventorySize + 3;
    const StatusLock lock;
    const TItemLists& from = CombatRecord.Items;
    TItemLists& to = ScanRecord.Items;
    for (int slot = 1; slot <= LastSlot; ++slot) {
        to.PictureHigh[slot] = from.PictureHigh[slot];
        to.PictureLow[slot] = from.PictureLow[slot];
        to.CountHigh[slot] = from.CountHigh[slot];
        to.CountLow[slot] = from.CountLow[slot];
        to.Names[slot] = from.Names[slot];
    }
    ScanRecord.HitPoints = CombatRecord.PlayerHitPoints;
}

/// An earlier packet of the same update may have ended PICTEL mode.
void Send(bool wanted, PictelPacket type, const Record auto& record) {
    if (wanted && PictelActive) SendPictelPacket(type, BytesOf(record));
}

}  // namespace

bool ScreenRecordsAreShown() { return PictelActive || HasLocalGraphics(); }

void RefreshPictelScreen() {
    if (ScreenRecordsAreShown()) UpdateStatusScreen(PictelActive);
}

void RefreshCombatRecord() {
    if (ScreenRecordsAreShown()) SendCombatRecord(PictelActive);
}

void RefreshRankRecord() {
    if (ScreenRecordsAreShown()) SendRankRecord(PictelActive);
}

void UpdateFullScreen(Place centre, bool fullScan, bool send) {
    // The host data goes out ahead of the scan record. Its result is kept, because a change in
    // either record is enough to notify the display.
    const bool miscChanged = SendMiscRecord(send);
    TScanRecord record = BuildScanRecord(centre, fullScan);
    // The checksum is taken while ChangedAt still has its initial value; with the current time in
    // it, an otherwise equal record would count as changed. If nothing changed, the published time
    // is carried over.
    const bool changed = NoteChange(record, FullRecordCrc);
    record.ChangedAt = changed ? TimeStamp() : ScanRecord.ChangedAt;
    Publish(ScanRecord, record);
    Send(send && changed, PictelPacket::Full, record);
    if (miscChanged || changed) NotifyDisplayChanged();
    SendPendingOverviewMap();
}

void UpdateStatusScreen(bool send) {
    const bool miscChanged = SendMiscRecord(send);
    const ItemSummary carried = BuildItemLists(CurrentUser);
    StatusRecord = {};
    FillStatus(StatusRecord, carried);
    StatusRecord.DangerModifierState = carried.DangerModifierState;

    // Starting from the published record keeps the map window, the terrain and the danger of the
    // last full update, and FillStatus renews only the shared fields.
    TScanRecord record = ScanRecord;
    FillStatus(record, carried);
    Publish(ScanRecord, record);
    // The whole scan record decides whether there is a change, but the packet below carries
    // StatusRecord, which was filled from the same data.
    const bool changed = NoteChange(record, FullRecordCrc);
    if (changed) StatusRecord.ChangedAt = TimeStamp();
    Send(send && changed, PictelPacket::NoMap, StatusRecord);
    if (miscChanged || changed) NotifyDisplayChanged();
    SendPendingOverviewMap();
}

bool SendMiscRecord(bool send) {
    const THostInfoRecord record = BuildHostRecord();
    Publish(HostInfoRecord, record);
    const bool changed = NoteChange(record, MiscRecordCrc);
    Send(send && changed, PictelPacket::Misc, record);
    return changed;
}

void SendCombatRecord(bool send) {
    // Only the items are renewed here; the other fields of CombatRecord, such as PlayerHitPoints,
    // must be set before the call. The packet goes out without a checksum test, so every call
    // sends one if sending is wanted and PICTEL is active.
    CombatRecord.Items = BuildItemLists(CurrentUser).Items;
    Send(send, PictelPacket::Combat, CombatRecord);
    if (!HasLocalGraphics()) return;
    // Leaves FullRecordCrc as it is, so the next full or status update still compares with the
    // record from before this copy.
    CopyCombatIntoScan();
    NotifyDisplayChanged();
}

void SendRankRecord(bool send) {
    Send(send, PictelPacket::Rank, RankRecord);
    NotifyDisplayChanged();
}

void SendOverviewMap(bool send) {
    // Away from the wilderness, the level that was mapped last is drawn again.
    const int level = IsWilderness(CurrentUser.MapLevel) ? CurrentUser.MapLevel.get() : PreviousOverviewLevel;
    const int width = LevelWidth(level), height = LevelHeight(level);
    // A level without an extent has nothing to draw, and two zeros would make the scale a division
    // by zero.
    if (width == 0 || height == 0) return;
    // The longer side decides, rounded down so that both sides fit. If MaxMapSize were 80, a level
    // of 20 by 10 squares would get scale 4 and fill 80 by 40 cells.
    const int scale = MaxMapSize / std::max(width, height);
    OverviewMapBuffer = {.Scale = scale, .PreviousLevel = PreviousOverviewLevel};
    for (int column = 1; column <= width * scale; ++column) {
        for (int row = 1; row <= height * scale; ++row) {
            // Turns a cell back into its square, both counted from 1: at scale 4, columns 1 to 4
            // belong to square 1 and column 5 to square 2.
            const Place square{level, (column - 1) / scale + 1, (row - 1) / scale + 1};
            OverviewMapBuffer.SetCell(column, row, TerrainDefAt(square).MapperColor);
        }
    }
    Send(send, PictelPacket::RMap, OverviewMapBuffer);
    // Changed only now, because the buffer above had to take the level of the map before this one.
    PreviousOverviewLevel = level;
    NotifyDisplayChanged();
}

void SendPendingOverviewMap() {
    // The flag is cleared before the map is sent, so one request gives one map however many
    // updates follow.
    if (std::exchange(OverviewMapPending, false)) SendOverviewMap(PictelActive);
}

// Makes the next record count as changed, unless its own checksum happens to be 0. This matters
// because an update stores the checksum even when it was told not to send, after which an equal
// record would not go out by itself.
void ForgetFullRecord() { FullRecordCrc = 0; }
void ForgetMiscRecord() { MiscRecordCrc = 0; }
