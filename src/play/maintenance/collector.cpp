// The fortress device that clears the ground around it.
#include <vector>

#include "common/numbers.h"
#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "play/maintenance/fortress_day.h"

namespace {

namespace text {
constexpr TextId MineAt{2821}, MineAvoided{2723}, MineStopsWork{2724};
constexpr TextId Collected{2384}, CollectedAt{2385}, CollectedEnd{2386};
constexpr TextId Money{2819}, MoneyEnd{2820}, Medical{2835}, MedicalEnd{2836}, Energy{2837}, EnergyEnd{2838};
}  // namespace text

constexpr std::size_t MaxAvoidedSquares = 128;

struct Takings {
    std::int64_t Money = 0, Medical = 0, Energy = 0;

    /// A recycling collector keeps medical supplies and ammunition as stock; all else is sold.
    void Add(const TItem& object, bool recycles, const TMiscSetup& setup) {
        // Adds a percentage of the worth and holds the total at the cap. With a total of 900, a
        // worth of 400, 50 percent and a cap of 1000, the sum of 1100 becomes 1000. The cap limits
        // one day's takings, not the stock of the fortress.
        const auto add = [](std::int64_t& total, Real worth, int percent, std::int64_t cap) {
            total = std::min(ClampedSum(total, PercentOf(worth, percent)), cap);
        };
        if (recycles && object.Is(application::Medical)) {
            // Stock is measured by the uses left, not by the price.
            add(Medical, object.Uses, setup.CollectorMedicalPercent, setup.CollectorMedicalCap);
        } else if (recycles && object.Is(application::Ammunition) && AmmoKindEnabled(object)) {
            // Rounds times the rate of their kind; ammunition of a kind that is not enabled falls
            // through to the sale below.
            add(Energy, ClampedProduct(object.Var2, AmmoRate(object.Var1)), setup.CollectorEnergyPercent,
                setup.CollectorEnergyCap);
        } else {
            add(Money, ItemValue(object), setup.CollectorMoneyPercent, setup.CollectorMoneyCap);
        }
    }
};

// Collects slot numbers first, so that nothing is removed during the search. The numbers hold only
// as long as RemoveObject leaves the other objects in their slots.
std::vector<int> ObjectsAround(Place centre, int radius) {
    std::vector<int> slots;
    for (int slot = 1; slot <= HighestObjectSlot; ++slot) {
        const TItem& object = ObjectTable[slot];
        if (object.empty() || object.MapLevel != centre.Level) continue;
        // Squares are compared, which needs no root, and the rim counts: with radius 5, an object
        // 3 across and 4 down gives 25 and is inside.
        if (SquaredDistance(PlaceOf(object), centre) <= radius * radius) slots.push_back(slot);
    }
    return slots;
}

/// The squares of foreign mines, which a recycling collector goes round. For any other the first such mine
/// ends the day's work, and the result is nothing.
std::optional<std::vector<Place>> SweepForMines(FortressDay& day, const std::vector<int>& slots,
                                                bool recycles) {
    std::vector<Place> mined;
    for (const int slot : slots) {
        const TItem& mine = ObjectTable[slot];
        // The owner's own mines neither stop the work nor close their squares.
        if (!mine.Is(application::Trap) || mine.Var2 == day.Fortress.Owner) continue;
        day.Tell(text::MineAt, CoordinatesText(PlaceOf(mine)),
                 recycles ? text::MineAvoided : text::MineStopsWork);
        // No value means that the work stops; an empty list means that no foreign mine was found
        // and the work goes on.
        if (!recycles) return {};
        if (mined.size() < MaxAvoidedSquares) mined.push_back(PlaceOf(mine));
    }
    return mined;
}

void Credit(FortressDay& day, auto& stock, std::int64_t amount, TextId before, TextId after) {
    if (amount <= 0) return;
    day.Tell(before, amount, after);
    stock.AddClamped(amount);
}

}  // namespace

void RunCollector(FortressDay& day) {
    const int radius = BestItemLevel(day.Number, special_group::CollectRadius).value_or(0);
    if (radius == 0) return;
    const bool recycles = FindSpecialStockSlot(day.Number, special_bit::Recycles) != 0;
    const std::vector<int> slots = ObjectsAround(PlaceOf(day.Fortress), radius);
    // All mines are looked for before the first object is taken, so a collector that must stop has
    // taken nothing.
    const auto mined = SweepForMines(day, slots, recycles);
    if (!mined) return;

    Takings takings;
    for (const int slot : slots) {
        const TItem& object = ObjectTable[slot];
        // Traps stay where they are, the owner's too, and so does whatever shares a square with a
        // foreign mine.
        if (object.Is(application::Trap) || std::ranges::count(*mined, PlaceOf(object)) > 0) continue;
        day.Report(text::Collected, ItemName(object), text::CollectedAt, CoordinatesText(PlaceOf(object)),
                   text::CollectedEnd);
        // The object is a reference into the table, so it is named and valued before its slot is
        // cleared.
        takings.Add(object, recycles, SetupRecord);
        RemoveObject(slot);
    }
    // Credited after the loop, so the owner reads one sum of each kind. Without recycling the last
    // two are 0, and Credit passes over them.
    Credit(day, day.Fortress.Treasury, takings.Money, text::Money, text::MoneyEnd);
    Credit(day, day.Fortress.MedicalStock, takings.Medical, text::Medical, text::MedicalEnd);
    Credit(day, day.Fortress.EnergyStock, takings.Energy, text::Energy, text::EnergyEnd);
}
