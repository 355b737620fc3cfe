// How code and records refer to the numbered game texts of a data set.
#pragma once

#include "common/fields.h"

struct TextId {
    int Number = 0;

    bool operator==(const TextId&) const = default;
};

/// The texts First to Last; none when First is 0.
struct TextRange {
    Word First, Last;
};
static_assert(sizeof(TextRange) == 4);
