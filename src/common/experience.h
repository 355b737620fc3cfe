// The experience curve of a data set.
#pragma once

#include <cstdint>

#include "common/records/setup.h"

/// It grows by a percentage up to the repeat level, and by equal steps from there on.
std::int64_t ExperienceForLevel(const TMiscSetup& setup, int level);
/// As the experience gauge of the window shows it: the levels beyond the repeat level add the figure
/// reached there before it is rounded, and only the sum is rounded.
std::int64_t GaugeExperienceForLevel(const TMiscSetup& setup, int level);
