// Shapes, each known by how far a point is from its outline.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "tools/mkworld/art/noise.h"

namespace mkworld::art {

struct Shape {
    Point First, Last;                     // the corners of a box around it
    std::function<float(Point)> Distance;  // negative inside
};

/// A point of an outline, or of a stroke of that radius.
struct Joint {
    Point At;
    float Radius = 0;
};
using Path = std::vector<Joint>;

Shape Box(Point first, Point last, float cornerRadius = 0);
Shape Oval(Point centre, Point radii);
Shape Polygon(const Path& corners);
Shape Stroke(const Path& joints);
/// A smooth way through the same joints.
Path Smoothed(const Path& path, bool closed);
/// All below a jagged skyline that rises up to `height` above `base`, in a picture of that size.
Shape Ridge(Point size, float base, float height, float wavelength, Seed seed);

/// What a terrain covers of its tile when it keeps the inset from each neighbour that it does not join.
/// `joined` has a '1' for each neighbour that it does, in three rows of three parted by blanks.
Shape TileArea(Point size, Point inset, std::string_view joined);
/// That mask for each variant of a transition kind, from variant 1 on.
std::span<const std::string_view> VariantMasks(int kind);
constexpr std::string_view AllJoined = "111 111 111";

}  // namespace mkworld::art
