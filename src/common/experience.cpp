#include "common/experience.h"

#include "common/numbers.h"

std::int64_t ExperienceForLevel(const TMiscSetup& setup, int level) {
    if (level == 1) return 0;
    const int steps = level - 1;
    const int growing = setup.ExperLevelRepeat == 0 ? steps : std::min(steps, setup.ExperLevelRepeat - 1);
    Real experience = setup.Level2Experience.get();
    if (steps < 2) return Round(experience);

    constexpr Real Ceiling = 1e19L;  // beyond what a record holds
    for (int step = 2; step <= growing && experience < Ceiling && experience > -Ceiling; ++step) {
        experience = experience * setup.ExperienceMult / 100;
    }
    return Round(experience + static_cast<Real>(Round(experience)) * (steps - growing));
}
