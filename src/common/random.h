// The one random generator. A seed gives the same draws on every machine.
#pragma once

#include <cstdint>

void SeedRandom(std::uint64_t seed);
/// 0 to n - 1; 0 when n is below 1.
int Random(int n);
/// At least 0 and below 1.
double RandomReal();
bool Chance(int percent);
