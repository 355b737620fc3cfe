// What a fortress's devices do each day.
#include <set>
#include <utility>

#include "common/random.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "play/maintenance/fortress_day.h"
#include "play/maintenance/steps.h"
#include "play/walk/traps.h"

namespace {

namespace text {
constexpr TextId UpdatingFortresses{500}, NewsHeading{2810};
constexpr TextId Fortress{948}, FortressAt{949};
constexpr TextId Generated{950}, GeneratedEnd{951};
constexpr TextId Replicated{2376}, LineEnd{2383};
constexpr TextId CouldNotMove{2381}, MovedTo{2382}, LogMoved{2846};
constexpr TextId NoPlaceForMine{2377}, LaidMine{2378}, LaidMineAt{2379}, LaidMineEnd{2380};
constexpr TextId Restocked{2390}, RestockedEnd{2391};
}  // namespace text

constexpr std::string_view NewsIndent = "       ";
constexpr int SiteDraws = 1000;
/// As a mine's owner.
constexpr int NobodysFriend = 65535;

std::string Heading(const TFortressRecord& fortress, Colors colors) {
    return FormatPieces({text::Fortress, fortress.Name, text::FortressAt, CoordinatesText(PlaceOf(fortress))},
                        colors);
}

// The application is tested along with the bit, because Var3 means something else on other items:
// on a mine, for instance, it holds the trap bits.
bool IsSpecialWith(const TItem& device, int bit) {
    return device.Is(application::FortressSpecial) && device.Var3.Has(bit);
}

// Generators give Var1, special devices with the generator bit Var2: two generators of 50 and 30
// and a special device of 20 make 100 a day.
std::int64_t EnergyProduction(const TFortressRecord& fortress) {
    std::int64_t energy = 0;
    for (const TItem& device : fortress.Storage) {
        if (device.Is(application::FortressGenerator)) energy += device.Var1;
        if (IsSpecialWith(device, special_bit::Generator)) energy += device.Var2;
    }
    return energy;
}

void ProduceEnergy(FortressDay& day) {
    const std::int64_t energy = EnergyProduction(day.Fortress);
    if (energy == 0) return;
    day.Announce(text::Generated, energy, text::GeneratedEnd);
    day.Fortress.EnergyStock.AddClamped(energy);
}

// Var2 of the replicator is the number of the device that it copies.
void Replicate(FortressDay& day, const TItem& replicator) {
    const TItem copy = NewItem(replicator.Var2);
    CreateObjectAt(copy, InsideFortress(day.Number));
    day.Report(text::Replicated, ItemName(copy), "\r\n");
    day.Tell(text::Replicated, ItemName(copy), text::LineEnd);
}

// Tries random squares of level 1, and gives up with no value after SiteDraws failures, so a
// crowded map cannot hold up the maintenance for ever.
std::optional<Place> RandomLevelOneSite() {
    for (int draw = 0; draw < SiteDraws; ++draw) {
        const Place site{1, 1 + Random(MaxMapSize), 1 + Random(MaxMapSize)};
        if (CanBuildFortress(site)) return site;
    }
    return {};
}

void Relocate(FortressDay& day) {
    const std::optional<Place> site = RandomLevelOneSite();
    if (!site) return day.Announce(text::CouldNotMove);
    // Told before the move, because the heading of the report takes its coordinates from the
    // fortress and should name the old place.
    day.Announce(text::MovedTo, CoordinatesText(*site), text::LineEnd);
    LogEntry(text::LogMoved);
    MoveTo(day.Fortress, *site);
}

void PlaceStoredMine(TItem& mine, int owner, Place place) {
    // Without the bit the mine belongs to no player, so SweepForMines counts it as foreign even
    // for the fortress that laid it.
    mine.Var2 = mine.Var3.Has(trap_bit::KeepsOwner) ? owner : NobodysFriend;
    MoveTo(mine, place);
}

void SpreadMines(FortressDay& day) {
    const int radius = BestItemLevel(day.Number, special_group::SpreadRadius).value_or(0);
    if (radius == 0) return;
    for (const int slot : StoredObjects(day.Number)) {
        TItem& mine = ObjectTable[slot];
        if (!mine.Is(application::Trap)) continue;
        const auto place = FindPlaceInArea(PlaceOf(day.Fortress), radius, true, terrain_flag::MineSite);
        // The first mine without a place ends the work; it and the ones after it stay in storage.
        if (!place) return day.Announce(text::NoPlaceForMine);
        day.Announce(text::LaidMine, ItemName(mine), text::LaidMineAt, CoordinatesText(*place),
                     text::LaidMineEnd);
        PlaceStoredMine(mine, day.Fortress.Owner, *place);
    }
}

void RestockShopSlot(FortressDay& day, const TItem& device, int slot) {
    const TDeviceDef& goods = Definition(device.Var2);
    day.Announce(text::Restocked, ItemName(goods.NewItem()), text::RestockedEnd);
    day.Fortress.ShopItems[slot] = goods.NewItem();
    day.Fortress.ShopPrices[slot].SetClamped(goods.Cost);
}

// Each restock bit serves two neighbouring shop slots: pair 0 has slots 1 and 2, pair 2 has slots
// 5 and 6. The first empty one of the two is filled, and when both are taken nothing happens, so a
// device adds at most one item to a pair each day.
void RestockShop(FortressDay& day, const TItem& device) {
    for (int pair = 0; pair < special_bit::RestockPairs; ++pair) {
        if (!IsSpecialWith(device, special_bit::RestockShop + pair)) continue;
        const int first = 2 * pair + 1;
        const int slot = day.Fortress.ShopItems[first].empty() ? first : first + 1;
        if (day.Fortress.ShopItems[slot].empty()) RestockShopSlot(day, device, slot);
    }
}

// The day is passed by value, but its Fortress is a reference, so the changes land in
// FortressTable.
void KeepUp(FortressDay day) {
    TFortressRecord& fortress = day.Fortress;
    ProduceEnergy(day);
    for (const TItem& device : fortress.Storage) {
        if (IsSpecialWith(device, special_bit::Replicates)) Replicate(day, device);
        // Moves before the collector and the mines get to work, so both use the area around the
        // new place.
        if (IsSpecialWith(device, special_bit::Relocates)) Relocate(day);
    }
    RunCollector(day);
    // After the collector, so that the mines laid today cannot stop it today.
    SpreadMines(day);
    for (const TItem& device : fortress.Storage) RestockShop(day, device);
    // The limits come last, when everything that the devices bring in has been added; the news may
    // therefore name more than the fortress keeps.
    fortress.Treasury = std::min(fortress.Treasury, SetupRecord.FortressFigureA);
    fortress.EnergyStock = std::min(fortress.EnergyStock, SetupRecord.FortressFigureB);
}

}  // namespace

std::string FortressDay::FortressReportHeader() const { return Heading(Fortress, Colors::Dropped); }

std::string FortressDay::FortressNewsHeader() {
    // The exchange returns the old value, so the first call goes on to the full heading and every
    // later one gets the indent alone.
    if (std::exchange(namedInNews_, true)) return std::string(NewsIndent);
    return Heading(Fortress, Colors::Kept).append("\r\n").append(NewsIndent);
}

void FortressUpkeep() {
    Print(text::UpdatingFortresses);
    const SuppressOutput details;
    // An owner of several fortresses gets the news heading once, before the first of them.
    std::set<int> ownersTold;
    for (int number = 1; number <= MaxFortresses; ++number) {
        const TFortressRecord& fortress = FortressTable[number];
        if (!fortress.Active || fortress.MapLevel == InTown) continue;
        if (ownersTold.insert(fortress.Owner).second) AppendToPlayerNews(fortress.Owner, text::NewsHeading);
        KeepUp(FortressDay(number));
    }
}
