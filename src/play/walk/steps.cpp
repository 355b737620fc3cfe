/*
 * Moves the player by one square and applies what a step costs or brings. TryStep first asks the
 * scripts and the traps about the target, and only a completed move reaches StepTaken. There
 * healing comes before starvation, and a player who starved to death gets neither hunger nor
 * encounters. StepCounter times both healing and starvation.
 */
#include "play/walk/steps.h"

#include "common/numbers.h"
#include "common/random.h"
#include "gamedata/game_texts.h"
#include "gamedata/laptop.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/screen_state.h"
#include "play/combat/damage.h"
#include "play/walk/death.h"
#include "play/walk/encounters.h"
#include "play/walk/fortress_guns.h"
#include "play/walk/traps.h"
#include "script/hooks.h"

namespace {

namespace text {
constexpr TextId Starving{806};
constexpr TextRange Starved{956, 957};
}  // namespace text

constexpr int StarvingAbove = 180, MaxHunger = 225;
constexpr int StarvationInterval = 10;
/// A medical lining's Var1 is the hit points that it gives back in this many steps.
constexpr int RegenerationSteps = 50;
/// A laptop that manages the meals spares one step's hunger in this many.
constexpr int HungerRhythmLength = 4;

std::uint16_t StepCounter = 0;
int HungerRhythm = 0;

bool LevelHas(int flag) { return LevelRecord(CurrentUser.MapLevel).LevelFlags & flag; }

// Gives back one hit point per interval, the interval being 50 / Var1 rounded and at least 1. Var1
// 10 heals on each fifth step; Var1 200 gives 0.25, which rounds to 0 and is raised to 1 so that
// the modulo never divides by zero.
void Regenerate() {
    const TItem& lining = CurrentUser.Equipment[equipment::MedicalLining];
    if (lining.empty() || lining.Var1 <= 0) return;
    const std::int64_t interval =
        std::max<std::int64_t>(Round(SafeDivide(RegenerationSteps, lining.Var1)), 1);
    if (StepCounter % interval == 0 && CurrentUser.HitPoints < CurrentUser.MaxHitPoints)
        ++CurrentUser.HitPoints;
}

void Starve() {
    if (StepCounter % StarvationInterval != 0 || CurrentUser.Hunger <= StarvingAbove) return;
    Print(text::Starving);
    Wound(CurrentUser, 1);
    if (CurrentUser.HitPoints == 0) {
        Print(text::Starved);
        EmergencyWarpOrDie(DeathReason::Starvation);
    }
    RefreshPictelScreen();
}

// HungerRhythm runs 1, 2, 3, 4, 1 after its initial 0, and with the laptop feature the step that
// finds it at 4 adds no hunger.
void GrowHungry() {
    if (HungerRhythm != HungerRhythmLength || !HasLaptopFeature(CurrentUser, laptop_feature::AutoEating)) {
        CurrentUser.Hunger = std::min(CurrentUser.Hunger + (LevelHas(level_flag::Hunger) ? 1 : 0), MaxHunger);
    }
    HungerRhythm = HungerRhythm % HungerRhythmLength + 1;
}

void StepTaken() {
    ++StepCounter;
    Regenerate();
    Starve();
    if (!CurrentUser.Alive) return;
    GrowHungry();
    AutoNote(PlayerPlace());
    if (FortressGunsFire() || LevelHas(level_flag::NoMonster)) return;
    if (Random(100) <= SquareDangerPercent()) RandomEncounter(PlayerPlace(), 0, monster_flag::NoRandom);
}

// The order matters: a square that the scripts refuse must not set off its trap. Asking can wound
// or move the player, so ask once per step.
bool CanMoveTo(Place target) { return HookMoveOk(target) && !TriggerTrapAt(target); }

}  // namespace

void ResetStepCounter() { StepCounter = 0; }

void TryStep(int dx, int dy) {
    const Place target{CurrentUser.MapLevel, CurrentUser.X + dx, CurrentUser.Y + dy};
    if (!IsWithinGrid(target) || !CanMoveTo(target)) return;
    MoveTo(CurrentUser, target);
    StepTaken();
}
