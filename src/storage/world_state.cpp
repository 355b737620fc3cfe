#include "storage/world_state.h"

#include <span>
#include <tuple>
#include <vector>

#include "common/invariant.h"
#include "common/numbers.h"
#include "common/records/place.h"

namespace {

// Compares the bytes of the two values, so records, arrays and numbers can all be asked the same
// way whether they changed.
template <Record T>
bool Same(const T& a, const T& b) {
    return BytesOf(a) == BytesOf(b);
}

/// One value as it was loaded, as this process has it, and as it stands in the file. Merging changes Theirs.
template <typename T>
struct Versions {
    // Base and Mine are only read. Theirs refers to the result being built, so the three values
    // must outlive every Versions made from them.
    const T& Base;
    const T& Mine;
    T& Theirs;

    template <typename Field, typename Owner>
    Versions<Field> operator[](Field Owner::*field) const {
        // Binds references to the members and copies nothing: fortress[&F::Treasury].AddUp()
        // changes the Treasury inside the table that fortress was taken from.
        return {Base.*field, Mine.*field, Theirs.*field};
    }
    auto operator[](int index) const {
        return Versions<std::remove_reference_t<decltype(Theirs[index])>>{Base[index], Mine[index],
                                                                          Theirs[index]};
    }

    bool ChangedHere() const { return !Same(Base, Mine); }
    bool ChangedThere() const { return !Same(Base, Theirs); }

    void TakeMine() const {
        if (ChangedHere()) Theirs = Mine;
    }

    /// Every take from a stock, a treasury or a purse is claimed against the disk, so two sides' changes
    /// never take more than there is. One that would is a take that came too late: it is refused, and the
    /// stored amount stays, rather than make the difference from nothing.
    void AddUp() const {
        // With the file still at Base, Mine is the full answer, so the sum and its check below are
        // for real collisions only.
        if (!ChangedThere()) return TakeMine();
        // An amount that is below zero on either side may end below zero. The refusal is for
        // amounts that both sides hold at zero or more.
        const bool neverNegative = Mine >= 0 && Theirs >= 0;
        // Applies my difference to theirs, in Real so that the sum is not bound to the range of
        // the field's type. With Base 100, Mine 70 and Theirs 50 it is 50 + 70 - 100 = 20. With
        // Mine 30 it would be -20, so it is refused and Theirs stays 50.
        const std::int64_t sum = Round(static_cast<Real>(Theirs) + Mine - Base);
        if (!Invariant(!neverNegative || sum >= 0, "a merge would take more than there is")) return;
        Theirs.SetClamped(sum);
    }

    void TakeMine(auto... fields) const { ((*this)[fields].TakeMine(), ...); }
    // Each argument is a pointer to a member, and the fold merges them one at a time, so a refused
    // amount does not hold up the others.
    void AddUp(auto... fields) const { ((*this)[fields].AddUp(), ...); }
};

/// Takes one equal of each of `gone` out of the list.
template <Record T>
std::vector<T> Without(std::vector<T> list, const std::vector<T>& gone) {
    for (const T& entry : gone) {
        // One entry goes for each in `gone`, so duplicates count: {a, a, b} without {a} is {a, b}.
        // An entry that is not found is passed over, as when both sides removed it.
        const auto found = std::ranges::find(list, BytesOf(entry), BytesOf<T>);
        if (found != list.end()) list.erase(found);
    }
    return list;
}

/// For lists whose entries have no identity but their bytes. A changed entry is one removed and one added.
template <Record T>
std::vector<T> MergedList(const std::vector<T>& base, const std::vector<T>& mine, std::vector<T> theirs) {
    // From base {a, b}, mine {a, c} and theirs {a, b, d}, b is taken out and c added, which gives
    // {a, d, c}. Where both sides changed the same entry, both new forms stay, and an equal entry
    // added on both sides is there twice.
    theirs = Without(std::move(theirs), Without(base, mine));
    for (const T& added : Without(mine, base)) theirs.push_back(added);
    return theirs;
}

/// For the list that the first `count` of a record's `entries` make. What does not fit is dropped.
template <typename Owner, typename Entries, typename Count>
void MergeCountedList(Versions<Owner> record, Entries Owner::*entries, Count Owner::*count) {
    // The min keeps a count that is larger than the array from reading past its end.
    const auto listOf = [&](const Owner& owner) {
        return std::vector((owner.*entries).begin(),
                           (owner.*entries).begin() + std::min<int>(owner.*count, Entries::Count));
    };
    auto list = MergedList(listOf(record.Base), listOf(record.Mine), listOf(record.Theirs));
    // The count must be taken before the resize, which makes the list as long as the array. The
    // resize either cuts off the end, where my additions are, or fills up with fresh entries, so
    // that nothing old is left behind the count.
    record.Theirs.*count = std::min<int>(list.size(), Entries::Count);
    list.resize(Entries::Count);
    std::ranges::copy(list, (record.Theirs.*entries).begin());
}

/// Where the item of my slot belongs: in another one when the other side has filled the same.
template <int N>
int SlotFor(Versions<Slots<TItem, N>> items, int slot) {
    // Only a slot that was empty at loading and is now filled on both sides is a clash. Otherwise
    // the item keeps its slot, and mine replaces what is there.
    const bool bothFilled =
        items.Base[slot].empty() && !items.Mine[slot].empty() && !items.Theirs[slot].empty();
    for (int other = 1; bothFilled && other <= N; ++other) {
        if (items.Theirs[other].empty() && items.Mine[other].empty() && items.Base[other].empty())
            return other;
    }
    // With no free slot left, a clashing item of mine also lands here and replaces theirs.
    return slot;
}

void MergeFortressFields(Versions<TFortressRecord> fortress) {
    using F = TFortressRecord;
    fortress.TakeMine(&F::X, &F::Y, &F::MapLevel, &F::Owner, &F::Name, &F::Password, &F::MedicalUnitPrice,
                      &F::EnergyUnitPrice, &F::TeleportPrice, &F::UnionListing, &F::Toll, &F::FortressFlags,
                      &F::Spare);
    fortress.AddUp(&F::MedicalStock, &F::MedicalForSale, &F::EnergyStock, &F::EnergyForSale, &F::Treasury);
    // Each production line is merged by itself: its pool and budgets are amounts and add up, its
    // rates are settings and are taken over.
    for (int line = 1; line <= ProductionLineCount; ++line) {
        for (const auto amount : {&F::LinePool, &F::LineBudget, &F::LineTreasuryBudget})
            fortress[amount][line].AddUp();
        for (const auto rate : {&F::LineRate, &F::LineTreasuryRate}) fortress[rate][line].TakeMine();
    }
    const auto devices = fortress[&F::Storage];
    for (int slot = 1; slot <= devices.Mine.Count; ++slot) {
        if (devices[slot].ChangedHere()) devices.Theirs[SlotFor(devices, slot)] = devices.Mine[slot];
    }
    const auto goods = fortress[&F::ShopItems];
    for (int slot = 1; slot <= goods.Mine.Count; ++slot) {
        // Item and price of a slot belong together, so a change to either brings the slot into the
        // merge.
        if (!goods[slot].ChangedHere() && !fortress[&F::ShopPrices][slot].ChangedHere()) continue;
        // Worked out once, before the item is written: afterwards Theirs[target] is filled, and a
        // second call could name another slot. When only the price changed, this is the slot
        // itself.
        const int target = SlotFor(goods, slot);
        if (goods[slot].ChangedHere()) goods.Theirs[target] = goods.Mine[slot];
        fortress.Theirs.ShopPrices[target] = fortress.Mine.ShopPrices[slot];
    }
}

/// A fortress may move or be renamed; one that did both was abandoned, and its slot built on again.
bool SameFortress(const TFortressRecord& a, const TFortressRecord& b) {
    // Both must be active, so a fortress built in an empty slot counts as a new one.
    return a.Active && b.Active && (PlaceOf(a) == PlaceOf(b) || a.Name == b.Name);
}

// Settles first whose fortress the slot holds, and merges field by field only when the one from
// Base still stands on both sides.
void MergeFortress(Versions<TFortressTable> table, int number) {
    const auto fortress = table[number];
    if (!fortress.ChangedHere()) return;
    if (!fortress.ChangedThere()) return fortress.TakeMine();
    const bool standsHere = SameFortress(fortress.Base, fortress.Mine);
    const bool standsThere = SameFortress(fortress.Base, fortress.Theirs);
    if (standsHere && standsThere) return MergeFortressFields(fortress);
    // The other side gave the old fortress up, so my changes to it lapse, and the slot stays as
    // they left it.
    if (standsHere) return;
    if (standsThere || !fortress.Theirs.Active) return fortress.TakeMine();
    // The other side has built here, so a new fortress of mine needs another slot.
    for (int other = 1; fortress.Mine.Active && other <= MaxFortresses; ++other) {
        if (table.Theirs[other].Active || table.Mine[other].Active || table.Base[other].Active) continue;
        table.Theirs[other] = fortress.Mine;
        return;
    }
}

void MergePuritronSlot(Versions<TPuritronSlot> slot) {
    // Empty at loading and filled in the file means that the other side stored this part first, so
    // its whole slot stays.
    if (!slot.Base.Present && slot.Theirs.Present) return;
    slot.TakeMine(&TPuritronSlot::Present, &TPuritronSlot::Provider, &TPuritronSlot::Reroll,
                  &TPuritronSlot::ProviderNumber);
}

std::vector<TItem> ListOf(const ObjectStore& objects) {
    std::vector<TItem> list;
    // Collects what is not empty from the whole table. The slot numbers are lost on the way.
    std::ranges::remove_copy_if(objects.Table, std::back_inserter(list), &TItem::empty);
    return list;
}

namespace character {
using U = TUserRecord;
constexpr std::tuple Amounts{&U::Money,
                             &U::BankAccount,
                             &U::GameAccount,
                             &U::Loan,
                             &U::AccumulatedRent,
                             &U::Experience,
                             &U::CombatCount,
                             &U::TimesFled,
                             &U::TimesSurrendered,
                             &U::Kills,
                             &U::Hits,
                             &U::Misses,
                             &U::ObjectsDestroyed,
                             &U::AgeDays,
                             &U::MinutesToday,
                             &U::DeathsToday,
                             &U::FortressAttacksToday};
constexpr std::tuple Settings{&U::RealName,
                              &U::Alias,
                              &U::HitPoints,
                              &U::MaxHitPoints,
                              &U::Spare1,
                              &U::Strength,
                              &U::Dexterity,
                              &U::Agility,
                              &U::Level,
                              &U::Alive,
                              &U::X,
                              &U::Y,
                              &U::MapLevel,
                              &U::Hunger,
                              &U::ExpertMode,
                              &U::LastMessageRead,
                              &U::MapView,
                              &U::ColouredMap,
                              &U::ForcedAnsi,
                              &U::UserNumber,
                              &U::ChargeUseOff,
                              &U::ProfileFigures,
                              &U::DeliveryMissionTaken,
                              &U::MissionItemHandedIn,
                              &U::BonusGranted,
                              &U::DebtCollectorVisits,
                              &U::Spare2,
                              &U::FighterTemplate,
                              &U::Sex,
                              &U::OptionFlags,
                              &U::QuestFlags,
                              &U::DaysAway,
                              &U::Team,
                              &U::CombatMode,
                              &U::AnchorX,
                              &U::AnchorY,
                              &U::AnchorLevel,
                              &U::Spare3,
                              &U::LastPlayerKilled,
                              &U::LastMonsterKilled,
                              &U::KilledByPlayer,
                              &U::KilledByMonster,
                              &U::Spare4};

// Needs no object, because sizeof does not evaluate its operand. The sum falls short when a field
// is left out and runs over when one is in both lists, and either stops the build.
constexpr std::size_t SizeOfFields(const auto& fields) {
    return std::apply([](auto... field) { return (sizeof(std::declval<U>().*field) + ...); }, fields);
}
// A field that neither list names would never be merged.
static_assert(SizeOfFields(Amounts) + SizeOfFields(Settings) + sizeof(U::Inventory) + sizeof(U::Equipment) ==
              sizeof(U));
}  // namespace character

}  // namespace

TPlayerPositionTable Merged(const TPlayerPositionTable& base, const TPlayerPositionTable& mine,
                            TPlayerPositionTable theirs) {
    const Versions<TPlayerPositionTable> table{base, mine, theirs};
    // Each user's entry is taken whole, so none ends up mixed from two sides.
    for (int user = 1; user <= MaxUsers; ++user) table[user].TakeMine();
    return theirs;
}

ObjectStore Merged(const ObjectStore& base, const ObjectStore& mine, ObjectStore theirs) {
    // With nothing changed there, mine is kept with its slots as they are. The steps below
    // renumber the objects, so they are left for a real merge.
    if (base.Encode() == theirs.Encode()) return mine;
    const std::vector<TItem> list = MergedList(ListOf(base), ListOf(mine), ListOf(theirs));
    ObjectStore merged;
    // The objects are packed from the start of the table without gaps. Beyond MaxObjects the end
    // of the list is dropped, and my additions stand there.
    merged.HighestSlot = std::min<int>(list.size(), MaxObjects);
    std::copy_n(list.begin(), merged.HighestSlot, merged.Table.begin());
    return merged;
}

TFortressTable Merged(const TFortressTable& base, const TFortressTable& mine, TFortressTable theirs) {
    for (int number = 1; number <= MaxFortresses; ++number) MergeFortress({base, mine, theirs}, number);
    return theirs;
}

TMDataRecord Merged(const TMDataRecord& base, const TMDataRecord& mine, TMDataRecord theirs) {
    using G = TMDataRecord;
    using S = TStatisticsRecord;
    const Versions<G> game{base, mine, theirs};
    // With the file as it was loaded there is nothing to join, and the terrain list keeps my
    // order.
    if (!game.ChangedThere()) return mine;
    for (int number = 1; number <= base.Statistics.Count; ++number) {
        const auto statistics = game[&G::Statistics][number];
        // A counter set back on one side is a difference as well: from 5, with 0 in mine and 7 in
        // theirs, comes 7 + 0 - 5 = 2, what was counted there since.
        statistics.AddUp(&S::CountA, &S::CountB, &S::CountC, &S::TotalA, &S::TotalB, &S::TotalC,
                         &S::DayTotalB, &S::DayTotalC);
        statistics.TakeMine(&S::LastName);
    }
    game.AddUp(&G::TaxPoolExtra, &G::TaxCollected, &G::DayCountA, &G::DayCountB, &G::TotalCountA,
               &G::TotalCountB);
    game.TakeMine(&G::MaintenanceStamp);
    MergeCountedList(game, &G::TerrainOverrides, &G::TerrainOverrideCount);
    for (int part = 1; part <= PuritronPartCount; ++part) MergePuritronSlot(game[&G::PuritronSlots][part]);
    return theirs;
}

TTeamTable Merged(const TTeamTable& base, const TTeamTable& mine, TTeamTable theirs) {
    for (int number = 1; number <= MaxTeams; ++number) {
        const Versions<TTeamRecord> team{base[number], mine[number], theirs[number]};
        // A team changed on one side only is taken whole from that side. Only one that both
        // changed is merged by fields.
        if (!team.ChangedThere()) {
            team.TakeMine();
        } else if (team.ChangedHere()) {
            team.TakeMine(&TTeamRecord::Name, &TTeamRecord::Password);
            MergeCountedList(team, &TTeamRecord::Members, &TTeamRecord::MemberCount);
        }
    }
    return theirs;
}

TUserRecord Merged(const TUserRecord& base, const TUserRecord& mine, TUserRecord theirs) {
    const Versions<TUserRecord> user{base, mine, theirs};
    // std::apply spreads a tuple into arguments, so moving a field between the two lists is all it
    // takes to change its rule.
    std::apply([&](auto... fields) { user.AddUp(fields...); }, character::Amounts);
    std::apply([&](auto... fields) { user.TakeMine(fields...); }, character::Settings);
    for (int slot = 1; slot <= InventorySize; ++slot) user[&TUserRecord::Inventory][slot].TakeMine();
    for (int slot = 1; slot <= decltype(TUserRecord::Equipment)::Count; ++slot)
        user[&TUserRecord::Equipment][slot].TakeMine();
    return theirs;
}
