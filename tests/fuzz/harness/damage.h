// Lets a few bytes of input do much harm to large, sound files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/harness/target.h"

/// A stretch of a file that holds records of one size.
struct Region {
    std::string File;
    std::int64_t Offset, RecordSize, RecordCount = 1;
};

/// The bytes that ApplyDamage takes from its input.
constexpr int DamageSize = 32;

/// Sets fields to extreme values, in one record or in all of them; scrambles records; cuts files short.
void ApplyDamage(Input& input, const std::vector<Region>& regions);

std::string RandomBytes(int count);
