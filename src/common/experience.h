// The experience curve of a data set.
#pragma once

#include <cstdint>

#include "common/records/setup.h"

/// It grows by a percentage up to the repeat level, and by equal steps from there on.
std::int64_t ExperienceForLevel(const TMiscSetup& setup, int level);
