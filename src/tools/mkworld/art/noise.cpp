/*
 * Hashes whole places into fixed values with Mix and Speck, and builds from them smooth noise, by
 * blending between the corners of a grid, and the borders between plates.
 */
#include "tools/mkworld/art/noise.h"

#include <algorithm>

namespace mkworld::art {
namespace {

float Between(float from, float to, float share) {
    return from + (to - from) * share * share * (3 - 2 * share);
}

float Smooth(Seed seed, Point at) {
    // Floor, unlike a cast, keeps the shares between 0 and 1 for negative places too.
    const int x = std::floor(at.X), y = std::floor(at.Y);
    return Between(Between(Speck(seed, x, y), Speck(seed, x + 1, y), at.X - x),
                   Between(Speck(seed, x, y + 1), Speck(seed, x + 1, y + 1), at.X - x), at.Y - y);
}

}  // namespace

Seed Mix(Seed seed, std::uint32_t value) {
    seed = (seed ^ value) * 0x9E3779B1u + 0x7F4A7C15u;
    seed = (seed ^ seed >> 15) * 0x85EBCA77u;
    return seed ^ seed >> 13;
}

// 24 bits fit a float exactly, so the result stays below 1.
float Speck(Seed seed, int x, int y) { return (Mix(seed, x * 7919u + y * 104729u) >> 8) / float{1 << 24}; }

float Clouds(Seed seed, Point at) {
    return 0.58f * Smooth(seed, at) + 0.28f * Smooth(seed + 1, at * 2.1f) +
           0.14f * Smooth(seed + 2, at * 4.3f);
}

float PlateBorder(Seed seed, Point at) {
    const int column = std::floor(at.X), row = std::floor(at.Y);
    float nearest = 9, second = 9;
    for (int y = row - 1; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) {
            const float distance = (Point{x + Speck(seed, x, y), y + Speck(seed + 1, x, y)} - at).Length();
            // The old nearest may become the second: after 0.5 and 0.9, a distance of 0.3 leaves
            // 0.3 and 0.5, which gives 0.1. On a border both are equal, which gives 0.
            second = std::min(second, std::max(distance, nearest));
            nearest = std::min(nearest, distance);
        }
    }
    return (second - nearest) / 2;
}

}  // namespace mkworld::art
