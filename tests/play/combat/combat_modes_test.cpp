// The two modes in which the player's own timing decides a blow.
#include "play/combat/combat_modes.h"

#include "common/random.h"
#include "tests/play/combat/arena.h"
#include "tests/support/fake_clock.h"

using namespace testing;

namespace {

/// A player who watches the screen during every pause, and presses a key once it ends as he expects.
class Watcher : public FakeClock {
public:
    Watcher(FakeLine& line, std::string cue, std::string key)
        : line_(line), cue_(std::move(cue)), key_(std::move(key)) {}

    void Wait(os::Milliseconds limit, std::initializer_list<int> descriptors) override {
        // The exchange empties the key, so it is typed at the first pause whose output ends with
        // the cue, and later matches type nothing.
        if (line_.Output().ends_with(cue_)) line_.TypeAhead(std::exchange(key_, {}));
        FakeClock::Wait(limit, descriptors);
    }

private:
    FakeLine& line_;
    std::string cue_, key_;
};

class CombatModes : public PlayTest {
protected:
    // Seeding anew makes each call draw the same letter or target, and emptying the output first
    // lets the cue match this roll alone. The clock is made per call, so took holds the length of
    // one roll.
    static bool Hits(int mode, const std::string& cue, const std::string& key) {
        const Watcher player(Line(), cue, key);
        Seen();
        SeedRandom(seed);
        CurrentUser.CombatMode = mode;
        const bool hit = PlayerHitRoll(PlayerFighter, OpponentFighter);
        took = os::Monotonic();
        return hit;
    }

    static inline int seed = 1;
    static inline os::Milliseconds took;
};

TEST_F(CombatModes, AlphaKeyWantsTheRightLetterWithinFourteenDots) {
    Visit([] {
        SeedRandom(seed);
        // The same seed lets the test draw the roll's letter beforehand.
        const std::string letter(1, 'A' + Random(26));
        EXPECT_TRUE(Hits(combat_mode::AlphaKey, letter + Repeat('.', 14), LowerCase(letter)));
        EXPECT_FALSE(Hits(combat_mode::AlphaKey, letter + Repeat('.', 15), letter));
        EXPECT_FALSE(Hits(combat_mode::AlphaKey, letter + ".", "#"));
        EXPECT_FALSE(Hits(combat_mode::AlphaKey, "", ""));
        EXPECT_THAT(Seen(), EndsWith("[1515]5...4...3...2...1..." + letter + Repeat('.', 30) + "\r\n"));
        // After 1250 ms, the countdown's 20 characters and the 30 dots take 50 ms each: 3750 ms.
        EXPECT_EQ(took.count(), 1250 + (20 + 30) * 50);
    });
}

TEST_F(CombatModes, ReflexWantsTheCounterStoppedNearItsTarget) {
    Visit([] {
        SetupRecord.ReflexHitIncrement = 3;
        SetupRecord.ReflexHitThreshold = 1;
        for (const bool up : {true, false}) {
            // Tries seeds until the draws give the wanted direction and the target 5.
            do SeedRandom(++seed);
            while ((Random(2) == 1) != up || Random(9) + 1 != 5);
            const std::string before = up ? "..4" : "..6";
            // Counting up, a key after ..4. is too early and one after ..5.. too late; ..4.. and
            // ..5. lie within the threshold of 1.
            EXPECT_FALSE(Hits(combat_mode::Reflex, before + ".", " "));
            EXPECT_TRUE(Hits(combat_mode::Reflex, before + "..", " "));
            EXPECT_TRUE(Hits(combat_mode::Reflex, "..5.", " "));
            EXPECT_FALSE(Hits(combat_mode::Reflex, "..5..", " "));
            EXPECT_FALSE(Hits(combat_mode::Reflex, "", ""));
            EXPECT_THAT(Seen(), EndsWith(up ? "[1522]5[1524]..1..2..3..4..5..6..7..8..9..10.\r\n"
                                            : "[1523]5[1524]...9..8..7..6..5..4..3..2..1..0\r\n"));
            // Both counters take 31 steps of 30 ms, with the 10 as one step: 2180 ms in all.
            EXPECT_EQ(took.count(), 1250 + 31 * 30);
        }
        SetupRecord.ReflexHitIncrement = 0;
        EXPECT_FALSE(Hits(combat_mode::Reflex, "", ""));
    });
}

}  // namespace
