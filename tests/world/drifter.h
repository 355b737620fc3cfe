// A caller who plays the bundled world by its keys. He follows a plan, and deals by himself with what comes
// between its keys: fights, pauses and level raises.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/place.h"
#include "tests/support/fake_line.h"

/// Takes over the line after the keys that it holds. At the end of his plan he hangs up.
class Drifter {
public:
    explicit Drifter(FakeLine& line);

    /// He heals below that share of his hit points, in percent; a prudent drifter at two thirds.
    void HealsBelow(int percent) { healBelow_ = percent; }

    // Each adds to the plan.
    Drifter& Type(std::string_view keys);
    /// For keys that depend on the state of the game by then.
    Drifter& Type(std::function<std::string()> keys);
    /// Its number in his pack, and Enter.
    Drifter& TypeSlotOf(std::string_view device);
    /// Presses Enter until that prompt is back.
    Drifter& BackOutTo(std::string_view prompt);
    Drifter& WalkTo(Place target);
    /// Paces between two squares.
    Drifter& Hunt(Place one, Place other, std::function<bool()> enough);
    /// The text must have been shown since the last such check.
    Drifter& Expect(std::string_view text);
    Drifter& Then(std::function<void()> action);
    /// Plans the steps that those calls add when he comes to them, by the state of the game then.
    Drifter& Decide(std::function<void()> plan);
    /// Plans a round with the round's own calls, and again after it, until it is done.
    Drifter& Until(std::function<bool()> done, std::function<void()> round);

    /// How many keys he has pressed.
    long Keys() const { return keys_; }

private:
    /// Gives its next key, or none when it is done.
    using Step = std::function<std::optional<char>()>;

    void Answer();
    std::optional<char> Reflex(std::string_view prompt, std::string_view screen);
    std::optional<char> StepTowards(Place target);
    void GiveUp(std::string_view reason);
    void Add(Step step);

    FakeLine& line_;
    std::deque<Step> plan_;
    /// The steps of a round of Until, while it is planned; they go before the rest of the plan.
    std::deque<Step> round_;
    bool planningRound_ = false;
    long keys_ = 0;
    std::string transcript_;
    /// The rest of what a reflex types.
    std::string pending_;
    std::size_t checked_ = 0;
    bool lost_ = false;
    int healBelow_ = 67;
};

/// What a drifter of some level can be expected to own.
struct Outfit {
    int Level;
    std::string_view CloseWeapon, RangedWeapon, Armour;
    std::vector<std::string_view> Pack;
};

/// Gives the current player that level's figures, and those things in place of what he wears.
void Equip(const Outfit& outfit);
/// Into the current player's pack.
void Give(std::string_view device);
