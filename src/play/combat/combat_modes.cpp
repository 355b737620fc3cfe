/*
 * Decides whether the player's close blow lands, by a percentage draw, by typing a letter in time,
 * or by stopping a counter near its target. Only the draw looks at the fighters' figures. The two
 * games take their pace and tolerance from SetupRecord and poll the keyboard between pauses.
 */
#include "play/combat/combat_modes.h"

#include <cstdlib>

#include "common/random.h"
#include "door/input.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "play/combat/damage.h"

namespace {

namespace text {
constexpr TextRange AlphaRules{1508, 1515}, ReflexRules{1516, 1521};
constexpr TextId CountingUp{1522}, CountingDown{1523}, AfterTarget{1524};
}  // namespace text

constexpr int ReadingTime = 1250;  // milliseconds

/// Shows 5...4...3...2...1...
void CountDownToLetter() {
    constexpr int StepsPerDigit = 4;
    // Runs from 20 down to 1: 20 shows 5, the next three steps show dots, 16 shows 4, and so on.
    for (int step = 5 * StepsPerDigit; step > 0; --step) {
        Pause(SetupRecord.AlphaDelay);
        WriteText(step % StepsPerDigit == 0 ? IntToStr(step / StepsPerDigit) : ".");
    }
}

/// Runs the counter until a key stops it or it runs out, and gives its last value.
int RunReflexCounter(bool up, int stepsPerDigit) {
    const int top = 10 * stepsPerDigit + 1;
    const int end = up ? top : 0;
    int count = up ? 0 : top;
    while (!ReadKeyWithin(0) && count != end) {
        count += up ? 1 : -1;
        const int digit = count / stepsPerDigit;
        // With 4 steps to a digit, counting down starts at 41; 40 shows a dot instead of 10, and
        // 36 shows 9.
        WriteText(count % stepsPerDigit == 0 && (up || digit < 10) ? IntToStr(digit) : ".");
        Pause(SetupRecord.ReflexDelay);
    }
    return count;
}

}  // namespace

bool PlayerHitRoll(const TFighterRecord& player, const TFighterRecord& opponent) {
    switch (player.User.CombatMode) {
        case combat_mode::AlphaKey: return AlphaKeyHit();
        case combat_mode::Reflex: return ReflexHit();
        default: return RollAtMost(CloseHitChance(player, opponent));
    }
}

bool AlphaKeyHit() {
    constexpr int MaxDots = 30;

    Print(text::AlphaRules);
    Pause(ReadingTime);
    SetColor(color::LightGray);
    CountDownToLetter();
    const char letter = 'A' + Random(26);
    Print(Ink{color::White}, letter, Ink{color::LightGray});

    int dots = 0;
    std::optional<char> key;
    // The first key ends the wait, so a wrong letter cannot be corrected.
    while (!(key = ReadKeyWithin(0)) && dots < MaxDots) {
        ++dots;
        WriteText(".");
        Pause(SetupRecord.AlphaDelay);
    }
    NewLine();
    return key && UpperChar(*key) == letter && dots <= SetupRecord.AlphaHitThreshold;
}

bool ReflexHit() {
    // At least 1, because the counter divides by it.
    const int stepsPerDigit = std::max<int>(SetupRecord.ReflexHitIncrement, 1);
    const bool up = Random(2) == 1;
    const int target = Random(9) + 1;
    Print(text::ReflexRules, Ink{color::LightGray}, up ? text::CountingUp : text::CountingDown, target,
          text::AfterTarget);
    Pause(ReadingTime);

    const int count = RunReflexCounter(up, stepsPerDigit);
    NewLine();
    // With 4 steps to a digit, a target of 7 lies at 28; stopping at 26 is 2 off and hits if the
    // threshold is 2 or more.
    return std::abs(target * stepsPerDigit - count) <= SetupRecord.ReflexHitThreshold;
}
