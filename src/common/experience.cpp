#include "common/experience.h"

#include <utility>

#include "common/numbers.h"

namespace {

/// The figure of the last level that grows, and how many levels beyond it add that figure once more.
std::pair<Real, int> Growth(const TMiscSetup& setup, int level) {
    const int steps = level - 1;
    const int growing = setup.ExperLevelRepeat == 0 ? steps : std::min(steps, setup.ExperLevelRepeat - 1);
    Real experience = setup.Level2Experience.get();
    if (steps < 2) return {experience, 0};

    constexpr Real Ceiling = 1e19L;  // beyond what a record holds
    for (int step = 2; step <= growing && experience < Ceiling && experience > -Ceiling; ++step) {
        experience = experience * setup.ExperienceMult / 100;
    }
    return {experience, steps - growing};
}

}  // namespace

std::int64_t ExperienceForLevel(const TMiscSetup& setup, int level) {
    if (level == 1) return 0;
    const auto [figure, beyond] = Growth(setup, level);
    return Round(figure + static_cast<Real>(Round(figure)) * beyond);
}

std::int64_t GaugeExperienceForLevel(const TMiscSetup& setup, int level) {
    if (level == 1) return 0;
    const auto [figure, beyond] = Growth(setup, level);
    return Round(figure + figure * beyond);
}
