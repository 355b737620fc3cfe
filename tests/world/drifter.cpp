/*
 * Plays a caller who answers the game's prompts one key at a time. Each time the line wants input,
 * Answer reads the new output and takes the key from a half-typed answer, then from the reflexes
 * for fights, hunger and level raises, and only then from the plan. The plan is a queue of steps
 * that the builder methods fill; a step returns a key, or nullopt when it is finished. Steps may
 * plan further steps, which run before the rest. After a failure the plan stops. The functions at
 * the end outfit the current user directly.
 */
#include "tests/world/drifter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "play/walk/path_finder.h"

namespace {

/// Two portions' worth, well before he starves.
constexpr int HungerToEat = 90;

/// Far more than the whole game takes him.
constexpr long MostKeys = 60000;

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Without a line break rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
// Text that ends with a break gives an empty line.
std::string_view LastLine(std::string_view text) { return text.substr(text.rfind('\n') + 1); }

TItem ItemNamed(std::string_view name) {
    // Device 0 means that the name is unknown; the test fails but goes on.
    const int device = FindObjectByName(name);
    EXPECT_NE(device, 0) << name;
    return NewItem(device);
}

bool HasMedicine() { return FindApplication(CurrentUser, application::Medical) != 0; }

}  // namespace

Drifter::Drifter(FakeLine& line) : line_(line) {
    // The callback holds this, so the drifter must stay where he is for as long as the line may
    // call him.
    line_.Then([this] { Answer(); });
}

void Drifter::Answer() {
    const std::string screen = line_.TakeOutput();
    transcript_ += screen;
    std::optional<char> key;
    if (!pending_.empty()) {
        // These keys finish an answer already begun, so they go out before the reflexes can react
        // to the screen.
        key = pending_.front();
        pending_.erase(0, 1);
    } else {
        key = Reflex(LastLine(screen), screen);
    }
    // A step that gives a key stays in front and is asked again at the next screen. A finished one
    // is removed only after it has returned, and whatever it planned meanwhile takes its place,
    // ahead of the older steps.
    while (!key && !lost_ && !plan_.empty()) {
        key = plan_.front()();
        if (!key && !lost_) {
            plan_.pop_front();
            plan_.insert(plan_.begin(), round_.begin(), round_.end());
            round_.clear();
        }
    }
    keys_ += key.has_value();
    if (keys_ > MostKeys) GiveUp("He has pressed too many keys");
    // The next call is hooked up only behind a key. If nothing gives one, he falls silent.
    if (key) line_.Type(std::string(1, *key)).Then([this] { Answer(); });
}

std::optional<char> Drifter::Reflex(std::string_view prompt, std::string_view screen) {
    if (Holds(prompt, "[Press a") || Holds(prompt, "Press Enter to face")) return '\r';
    if (Holds(prompt, "for the options")) {
        // S needs a gun in the slot and ammunition for it.
        const TItem& gun = CurrentUser.Equipment[equipment::RangedWeapon];
        return !gun.empty() && HasAmmunitionFor(CurrentUser, gun) ? 'S' : 'A';
    }
    // The level picks the letter, so the points go round evenly: S at level 3, D at 4, A at 5.
    if (Holds(prompt, "extra points")) return "SDA"[CurrentUser.Level % 3];
    // Multiplying both sides avoids rounding. With 100 as the maximum and a limit of 34, 33 hit
    // points count as hurt (3300 < 3400) and 34 do not.
    const bool hurt = CurrentUser.HitPoints * 100 < CurrentUser.MaxHitPoints * healBelow_;
    if (Holds(prompt, "[A]ttack ")) return hurt && HasMedicine() ? 'H' : 'A';
    // A screen that reports doses used is the result of healing, so he does not heal again
    // straight away.
    if (Holds(prompt, "for help") && hurt && HasMedicine() && !Holds(screen, "doses used")) return 'H';
    // Healing was dealt with above and comes before eating. Slot 0 means that he has no food.
    if (const int food = FindApplication(CurrentUser, application::Food);
        Holds(prompt, "for help") && CurrentUser.Hunger >= HungerToEat && food != 0) {
        // U goes out now and the slot number with Enter follows from pending_, so slot 12 makes
        // the keys U, 1, 2, Enter.
        pending_ = IntToStr(food) + "\r";
        return 'U';
    }
    return std::nullopt;
}

void Drifter::GiveUp(std::string_view reason) {
    constexpr std::size_t Shown = 3000;
    ADD_FAILURE() << reason << ", after:\n"
                  << transcript_.substr(std::max(transcript_.size(), Shown) - Shown);
    lost_ = true;
}

// While Decide is running a plan, new steps are collected in round_ so that Answer can put them in
// front; otherwise they go to the end.
void Drifter::Add(Step step) { (planningRound_ ? round_ : plan_).push_back(std::move(step)); }

Drifter& Drifter::Decide(std::function<void()> plan) {
    // The plan function runs when its turn comes, not when the script is written, so it can look
    // at the state of the game. The old flag is restored rather than cleared, so nested calls
    // work.
    Add([this, plan]() -> std::optional<char> {
        const bool outer = planningRound_;
        planningRound_ = true;
        plan();
        planningRound_ = outer;
        return std::nullopt;
    });
    return *this;
}

Drifter& Drifter::Until(std::function<bool()> done, std::function<void()> round) {
    // This is no deep recursion: the inner Until only queues another check behind the round. If
    // done holds at the start, no round is planned.
    return Decide([this, done, round] {
        if (done()) return;
        round();
        Until(done, round);
    });
}

Drifter& Drifter::Type(std::string_view keys) {
    // The keys are copied because they are typed long after this call has returned.
    return Type([keys = std::string(keys)] { return keys; });
}

Drifter& Drifter::Type(std::function<std::string()> keys) {
    // The function is called once, at the first key, and the rest is then typed one key per
    // screen. An empty string ends the step without a key.
    Add([keys, left = std::optional<std::string>()]() mutable -> std::optional<char> {
        if (!left) left = keys();
        if (left->empty()) return std::nullopt;
        const char key = left->front();
        left->erase(0, 1);
        return key;
    });
    return *this;
}

Drifter& Drifter::TypeSlotOf(std::string_view device) {
    // The name is kept as a view, so its text must live until the step runs. The first matching
    // slot is used, looked up at that moment.
    return Type([this, device] {
        for (int slot = 1; slot <= InventorySize; ++slot) {
            if (CurrentUser.Inventory[slot].Device == FindObjectByName(device)) return IntToStr(slot) + "\r";
        }
        GiveUp("The pack holds no " + std::string(device));
        return std::string();
    });
}

Drifter& Drifter::BackOutTo(std::string_view prompt) {
    // The count drops before it is tested, so at most 19 Enters are pressed before he gives up.
    // The prompt is looked for in the transcript, as the latest output may hold only part of a
    // line.
    Add([this, prompt, patience = 20]() mutable -> std::optional<char> {
        if (Holds(LastLine(transcript_), prompt)) return std::nullopt;
        if (--patience > 0) return '\r';
        GiveUp("Enter does not lead back");
        return std::nullopt;
    });
    return *this;
}

std::optional<char> Drifter::StepTowards(Place target) {
    const Place here = PlayerPlace();
    // Arrival is tested first, so a finished walk is no failure even if he has died there.
    if (here == target) return std::nullopt;
    if (!CurrentUser.Alive) {
        GiveUp("The drifter is dead");
        return std::nullopt;
    }
    // The path is worked out afresh for each key, so fights or detours on the way do no harm. Its
    // first place is where he stands, and fewer than two places mean that there is no way.
    const std::vector<Place> path = FindPathDistances(here, target).Path;
    if (here.Level != target.Level || path.size() < 2) {
        GiveUp("There is no way to " + IntToStr(target.X) + "," + IntToStr(target.Y));
        return std::nullopt;
    }
    const Place next = path[1];
    // X grows to the east and Y to the south.
    return next.X > here.X ? 'E' : next.X < here.X ? 'W' : next.Y > here.Y ? 'S' : 'N';
}

Drifter& Drifter::WalkTo(Place target) {
    Add([this, target] { return StepTowards(target); });
    return *this;
}

Drifter& Drifter::Hunt(Place one, Place other, std::function<bool()> enough) {
    // The lambda is mutable, so swapping its own copies turns him round at each end. The two
    // places must differ: standing on the target gives no key, which would end the hunt early.
    Add([=, this]() mutable -> std::optional<char> {
        if (enough()) return std::nullopt;
        if (PlayerPlace() == one) std::swap(one, other);
        return StepTowards(one);
    });
    return *this;
}

Drifter& Drifter::Expect(std::string_view text) {
    return Then([this, text = std::string(text)] {
        // The search starts behind the last match, so expected texts must appear in the order of
        // the calls and one appearance cannot serve two of them.
        const std::size_t found = transcript_.find(text, checked_);
        if (found == transcript_.npos) return GiveUp("Never saw \"" + text + "\"");
        checked_ = found + text.size();
    });
}

Drifter& Drifter::Then(std::function<void()> action) {
    // The action uses up no key; the next step is asked for the same prompt.
    Add([action] {
        action();
        return std::optional<char>();
    });
    return *this;
}

void Give(std::string_view device) {
    const auto slot = std::ranges::find_if(CurrentUser.Inventory, &TItem::empty);
    ASSERT_NE(slot, CurrentUser.Inventory.end()) << "No room for " << device;
    *slot = ItemNamed(device);
}

void Equip(const Outfit& outfit) {
    // What the level raises give, with the free points spread evenly.
    constexpr int PointsPerLevel = 2, HitPointsPerLevel = 10;
    // Level 1 has had no raises. Level 5 has had 4, which gives 8 points on each of the three
    // abilities and 40 hit points.
    const int raises = outfit.Level - 1;
    TUserRecord& user = CurrentUser;
    user.Level = outfit.Level;
    user.Experience = ExperienceForLevel(outfit.Level);
    user.Strength = user.Dexterity = user.Agility = SetupRecord.StartStrength + PointsPerLevel * raises;
    user.HitPoints = user.MaxHitPoints = SetupRecord.StartHitPoints + HitPointsPerLevel * raises;
    user.Hunger = 0;
    user.Equipment[equipment::CloseWeapon] = ItemNamed(outfit.CloseWeapon);
    // An empty name means no gun, and the slot is cleared without a lookup.
    user.Equipment[equipment::RangedWeapon] =
        outfit.RangedWeapon.empty() ? TItem{} : ItemNamed(outfit.RangedWeapon);
    user.Equipment[equipment::Armour] = ItemNamed(outfit.Armour);
    // The pack is added to what he carries already, so whoever equips him repeatedly must restore
    // the user record in between.
    for (const std::string_view device : outfit.Pack) Give(device);
}
