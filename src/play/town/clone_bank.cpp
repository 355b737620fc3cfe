/*
 * Sells the player a copy of his character's figures and lets him look at it, change places with
 * it or give it up. The commands work on CurrentUser and on the record that LoadClone finds under
 * CurrentUserNumber, which counts as a clone only while Alive is set. ClonePrice, CloneOf and
 * LoadCloneInto touch nothing but their arguments; the commands add the questions, the money and
 * the saving. A refused question ends a command before anything has changed.
 */
#include "play/town/clone_bank.h"

#include "common/numbers.h"
#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId NoClone{1813}, Yes{1826}, No{1827};
constexpr TextId ReplaceClone{1825}, Price{1828}, BuyIt{1829}, TooDear{1830};
constexpr TextRange Cloned{1831, 1842};
constexpr TextRange CloneHeading{1814, 1816};
constexpr TextId HitPoints{1817}, Strength{1818}, Agility{1819}, Dexterity{1820}, Level{1821};
constexpr TextId SwapQuestion{1843};
constexpr TextRange Swapped{1844, 1850}, CancelWarning{1851, 1853};
}  // namespace text

constexpr int PricePerPointGained = 250;

// The same experience costs more at a higher level: 1000 points come to 100 credits at level 5,
// 125 at level 6, 200 at level 12 and 333 at level 20.
int ExperiencePerCredit(int level) {
    if (level < 6) return 10;
    if (level < 12) return 8;
    return level < 20 ? 5 : 3;
}

bool Confirm(const auto&... question) {
    Print(question...);
    return ConfirmKey(text::Yes, text::No);
}

/// The clone and what the character paid or gave for it go to the disk in one save: a node that died
/// between the two would leave a clone for nothing, or the character in both places.
void StoreWithClone(const TCloneRecord& clone) {
    SaveWithCurrentUser({}, [&] { return std::vector{CloneWrite(CurrentUserNumber, clone)}; });
}

/// Tells the player when he has none.
std::optional<TCloneRecord> LivingClone() {
    if (const TCloneRecord clone = LoadClone(CurrentUserNumber); clone.Alive) return clone;
    Print(text::NoClone);
    NewLineWaitForKey();
    return std::nullopt;
}

}  // namespace

std::int64_t ClonePrice(const TUserRecord& user, const TMiscSetup& setup) {
    // A figure below its starting value counts as 0, so a loss in one does not make up for a gain
    // in another.
    const auto gain = [](int now, int start) { return std::max(now - start, 0); };
    const int gained = gain(user.Strength, setup.StartStrength) + gain(user.Dexterity, setup.StartDexterity) +
                       gain(user.Agility, setup.StartAgility) + gain(user.MaxHitPoints, setup.StartHitPoints);
    // With 1000 experience at level 6 and 3 points gained in all, the price is 125 + 3 * 250 =
    // 875.
    return Round(Real(user.Experience) / ExperiencePerCredit(user.Level)) + PricePerPointGained * gained;
}

TCloneRecord CloneOf(const TUserRecord& user) {
    // Takes MaxHitPoints and not the present HitPoints, so a wounded character is still copied
    // whole.
    return {.RealName = user.RealName,
            .Alias = user.Alias,
            .HitPoints = user.MaxHitPoints,
            .Strength = user.Strength,
            .Dexterity = user.Dexterity,
            .Agility = user.Agility,
            .Level = user.Level,
            .Experience = user.Experience,
            .Alive = true,
            .Spare = {}};
}

void LoadCloneInto(const TCloneRecord& clone, TUserRecord& user) {
    user.Alias = clone.Alias;
    user.Strength = clone.Strength;
    user.Dexterity = clone.Dexterity;
    user.Agility = clone.Agility;
    user.Level = clone.Level;
    user.Experience = clone.Experience;
    user.HitPoints = user.MaxHitPoints = clone.HitPoints;
}

void BuyClone() {
    const std::int64_t price = ClonePrice(CurrentUser, SetupRecord);
    if (LoadClone(CurrentUserNumber).Alive && !Confirm(text::ReplaceClone)) return;
    if (!Confirm(text::Price, price, text::BuyIt)) return;
    // Payment comes first, so that nothing is written for a player who cannot afford it. The save
    // that follows then carries the reduced money together with the clone.
    if (SpendMoney(price)) {
        StoreWithClone(CloneOf(CurrentUser));
        Print(text::Cloned);
    } else {
        Print(text::TooDear);
    }
    NewLineWaitForKey();
}

void ShowClone() {
    const auto clone = LivingClone();
    if (!clone) return;
    PrintLine(text::CloneHeading, ProperCase(clone->Alias));
    PrintLine(text::HitPoints, clone->HitPoints);
    PrintLine(text::Strength, clone->Strength);
    PrintLine(text::Agility, clone->Agility);
    PrintLine(text::Dexterity, clone->Dexterity);
    PrintLine(text::Level, clone->Level, '/', clone->Experience);
    NewLineWaitForKey();
}

void SwapWithClone() {
    const auto clone = LivingClone();
    if (!clone || !Confirm(text::SwapQuestion)) return;
    // This copy must be taken before LoadCloneInto overwrites CurrentUser. Taken later, it would
    // hold the clone's own figures, and those of the character would be lost.
    const TCloneRecord himself = CloneOf(CurrentUser);
    LoadCloneInto(*clone, CurrentUser);
    StoreWithClone(himself);
    Print(text::Swapped);
    NewLineWaitForKey();
}

void CancelClone() {
    auto clone = LivingClone();
    if (!clone || !Confirm(text::CancelWarning)) return;
    // Only the mark changes. The figures stay in the record, but LivingClone no longer returns it.
    clone->Alive = false;
    SaveClone(CurrentUserNumber, *clone);
}
