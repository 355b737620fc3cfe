// Seeded noise for textures. The same seed and place give the same value on every machine.
#pragma once

#include <cmath>
#include <cstdint>

namespace mkworld::art {

struct Point {
    float X = 0, Y = 0;

    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    Point operator*(float factor) const { return {X * factor, Y * factor}; }
    float Dot(Point other) const { return X * other.X + Y * other.Y; }
    float Length() const { return std::sqrt(Dot(*this)); }
};

using Seed = std::uint32_t;

Seed Mix(Seed seed, std::uint32_t value);
/// From 0 to 1, unrelated from one whole place to the next.
float Speck(Seed seed, int x, int y);
/// From 0 to 1, with features about one unit wide and finer ones on them.
float Clouds(Seed seed, Point at);
/// The distance to the nearest border between plates that are about one unit wide.
float PlateBorder(Seed seed, Point at);

}  // namespace mkworld::art
