/*
 * Every draw advances one shared generator, so call order matters.
 */
#include "common/random.h"

#include <cmath>
#include <random>

namespace {

std::mt19937_64 generator;

}  // namespace

void SeedRandom(std::uint64_t seed) { generator.seed(seed); }

int Random(int n) { return n < 1 ? 0 : generator() % n; }

// 53 bits fit a double exactly, so nothing rounds up to 1.
double RandomReal() { return std::ldexp(generator() >> 11, -53); }

bool Chance(int percent) { return Random(100) < percent; }
