/*
 * Answers what a fortress holds and where it stands, and moves the player in, to and out of it.
 * The stock functions search the storage in FortressTable from the back, so they agree on which of
 * several like devices counts. On entry NoteFortressEntered keeps a copy of the record;
 * PutOutOfChangedFortress later compares it with the live table and puts the player out if the
 * fortress is gone, has a new owner or, for a guest, a new password. That comparison is worth no
 * more than the table is fresh, so LeaveChangedFortress refreshes it first.
 */
#include "gamedata/fortress_stock.h"

#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/prompts.h"
#include "storage/game_lock.h"

namespace {

namespace text {
constexpr TextId AskEnter{16}, AskGoTo{17};
constexpr TextRange Entered{332, 334};
constexpr TextId LacksEnergy{1323}, LacksShield{1324}, LacksGun{1325};
constexpr TextId GateStaysShut{585};
}  // namespace text

constexpr int LeastEnergy = 20;

// The last match wins. Slots count from 1, so 0 means that nothing matched or that there is no
// such fortress.
int FindLastSlot(int fortress, const auto& matches) {
    if (!FortressTable.Has(fortress)) return 0;
    const auto& devices = FortressTable[fortress].Storage;
    int slot = devices.Count;
    while (slot > 0 && !matches(devices[slot])) --slot;
    return slot;
}

}  // namespace

bool ItemBitsSet(const TItem& device, BitGroup group) { return BitGroupValue(device, group) != 0; }

// The bits hold the level plus one: 3 means level 2. Both 0 and 1 give level 0, so ItemBitsSet
// must tell "absent" from "level 0".
int ItemLevel(const TItem& device, BitGroup group) { return std::max(BitGroupValue(device, group) - 1, 0); }

// An empty result means that no special device has the group set, which is not the same as a best
// level of 0.
std::optional<int> BestItemLevel(int fortress, BitGroup group) {
    if (!FortressTable.Has(fortress)) return {};
    std::optional<int> best;
    for (const TItem& device : FortressTable[fortress].Storage) {
        if (!device.Is(application::FortressSpecial) || !ItemBitsSet(device, group)) continue;
        best = std::max(best.value_or(0), ItemLevel(device, group));
    }
    return best;
}

// Points into the live table, so a write through it changes the stock itself; null when there is
// none.
TItem* FindStockItem(int fortress, int application) {
    const int slot = FindLastSlot(fortress, [&](const TItem& device) { return device.Is(application); });
    return slot != 0 ? &FortressTable[fortress].Storage[slot] : nullptr;
}

TItem GetStockItem(int fortress, int application) {
    const TItem* device = FindStockItem(fortress, application);
    return device ? *device : TItem{};
}

// Overwrites the device that GetStockItem would return, and never adds one: without a match it
// returns false.
bool PutStockItem(int fortress, int application, const TItem& item) {
    TItem* device = FindStockItem(fortress, application);
    if (device) *device = item;
    return device != nullptr;
}

int FindSpecialStockSlot(int fortress, int bit) {
    return FindLastSlot(fortress, [&](const TItem& device) {
        return device.Is(application::FortressSpecial) && device.Var3.Has(bit);
    });
}

// Asks for the highest level first, so a fortress with devices of levels 1 and 3 counts as 3.
int FortressSpecialLevel(int fortress) {
    if (FindSpecialStockSlot(fortress, special_bit::Level3)) return 3;
    if (FindSpecialStockSlot(fortress, special_bit::Level2)) return 2;
    return FindSpecialStockSlot(fortress, special_bit::Level1) ? 1 : 0;
}

bool HasFortressSupply(int fortress, bool report) {
    // The three are tested before anything is printed, so that a report names all that is lacking
    // and not just the first.
    const bool energy = FortressTable.Has(fortress) && FortressTable[fortress].EnergyStock >= LeastEnergy;
    const bool shield = FindStockItem(fortress, application::FortressShield);
    const bool gun = FindStockItem(fortress, application::FortressGun);
    if (report && !energy) Print(text::LacksEnergy);
    if (report && !shield) Print(text::LacksShield);
    if (report && !gun) Print(text::LacksGun);
    return energy && shield && gun;
}

bool IsActiveFortress(int fortress) { return FortressTable.Has(fortress) && FortressTable[fortress].Active; }

int FindFortressAt(Place place) {
    for (int fortress = 1; fortress <= MaxFortresses; ++fortress) {
        if (FortressTable[fortress].Active && PlaceOf(FortressTable[fortress]) == place) return fortress;
    }
    return 0;
}

int VisibleFortressAt(Place place, Place viewer) {
    const int fortress = FindFortressAt(place);
    // A hidden fortress is still seen by someone on its own square.
    return viewer != place && FindSpecialStockSlot(fortress, special_bit::Hidden) ? 0 : fortress;
}

bool CanBuildFortress(Place place) {
    // The test for the map comes first, as it guards the lookups of level and terrain after it.
    return IsOnMap(place) && !(LevelRecord(place.Level).LevelFlags & level_flag::NoFort) &&
           (TerrainDefAt(place).TerrainFlags & terrain_flag::FortressSite) && FindFortressAt(place) == 0;
}

void NoteFortressEntered() {
    // Inside a fortress X holds its number. Anywhere else 0 is noted, which clears the note.
    NoteFortressEntered(CurrentUser.MapLevel == InFortress ? CurrentUser.X.get() : 0);
}

void NoteFortressEntered(int fortress) {
    FortressEntered = {fortress, FortressTable.Has(fortress) ? FortressTable[fortress] : TFortressRecord{}};
}

bool PutOutOfChangedFortress() {
    // He is inside where he sleeps, or in the menus of one whose gate he has passed.
    const bool sleepsInside = CurrentUser.MapLevel == InFortress;
    // The note is of another fortress, so there is nothing to compare with yet: it is taken now,
    // and changes count from here on.
    if (sleepsInside && FortressEntered.Number != CurrentUser.X) {
        NoteFortressEntered();
        return false;
    }
    if (!sleepsInside && (FortressEntered.Number == 0 || CurrentFortress != FortressEntered.Number))
        return false;
    if (!FortressEntered.Record.Active) return false;
    const TFortressRecord &then = FortressEntered.Record, &now = FortressTable[FortressEntered.Number];
    const bool guest = now.Owner != CurrentUserNumber;
    // The owner may change his own password without being put out; a guest may not stay after such
    // a change.
    if (now.Active && now.Owner == then.Owner && !(guest && now.Password != then.Password)) return false;
    // Uses the place from the note, because the live record may by now be empty or belong to a
    // fortress elsewhere.
    if (sleepsInside) MoveTo(CurrentUser, PlaceOf(then));
    if (CurrentFortress == FortressEntered.Number) CurrentFortress = FortressGone;
    // Without a note a repeated call finds nothing to do, so he is put out and told of it once.
    FortressEntered = {};
    return true;
}

void TellPutOut() { Print(text::GateStaysShut); }

bool LeaveChangedFortress() {
    {
        // The lock covers the refresh and the check, and ends with this block, so other nodes
        // don't wait while the message is printed.
        const GameFilesLock lock;
        LiveWorld.Refresh({Image::Fortresses});
        if (!PutOutOfChangedFortress()) return false;
    }
    TellPutOut();
    return true;
}

// The check and the change run inside the same save, so the change isn't made to a fortress that
// he has just lost. False means that it was not made.
bool ClaimInFortress(const std::function<void()>& change) {
    bool putOut = false;
    SaveWithCurrentUser([&] {
        putOut = PutOutOfChangedFortress();
        if (!putOut) change();
    });
    if (putOut) TellPutOut();
    return !putOut;
}

bool EnterFortress(int fortress) {
    if (!FortressTable.Has(fortress) || !AskYesNo(text::AskEnter)) return false;
    // The move must come before the note, which reads the fortress's number from his new position.
    MoveTo(CurrentUser, InsideFortress(fortress));
    NoteFortressEntered();
    PrintLine(text::Entered);
    return true;
}

bool GoToFortress(int fortress) {
    if (!FortressTable.Has(fortress) || !AskYesNo(text::AskGoTo)) return false;
    // This leads to the square outside, so no entry is noted.
    MoveTo(CurrentUser, PlaceOf(FortressTable[fortress]));
    return true;
}
