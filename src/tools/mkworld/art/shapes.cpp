/*
 * Builds Shape values, each a bounding box with a closure that measures the signed distance from a
 * point to the outline. Box, Polygon and Stroke get their boxes from Around, while TileArea
 * composes its area from several Boxes. The closures hold copies of their parameters, so a Shape
 * may outlive the arguments it was made from. VariantMasks hands out the neighbour masks in the
 * form that TileArea reads.
 */
#include "tools/mkworld/art/shapes.h"

#include <algorithm>

namespace mkworld::art {
namespace {

// Stands in for infinity: minima start from it, and the boxes in TileArea reach this far past the
// tile. Coordinates must stay well below it.
constexpr float FarAway = 1000;

/// Areas: kind 1 has the first eleven, and kind 2 adds the inner corners.
constexpr std::string_view AreaMasks[]{
    "000 111 000", "111 111 111", "011 011 011", "111 111 000", "110 110 110", "000 111 111", "000 011 011",
    "011 011 000", "000 110 110", "110 110 000", "010 010 010", "111 111 110", "110 111 111", "111 111 011",
    "011 111 111", "110 111 110", "010 111 111", "011 111 011", "111 111 010"};
// The position in a list is the variant number less one, so reordering masks changes what a
// variant looks like. The corners here are all 0, which makes TileArea cut them even where two
// arms meet.
constexpr std::string_view RoadMasks[]{"000 111 000", "010 111 010", "010 011 010", "010 111 000",
                                       "010 110 010", "000 111 010", "000 011 010", "010 011 000",
                                       "000 110 010", "010 110 000", "010 010 010", "000 010 010",
                                       "010 010 000", "000 011 000", "000 110 000"};
constexpr std::string_view StripMasks[]{"000 111 000", "010 010 010"};
constexpr std::string_view TextureMasks[]{AllJoined, AllJoined, AllJoined, AllJoined};

/// How far along the segment, from 0 to 1, its point nearest to `at` lies.
float Along(Point at, Point from, Point to) {
    const Point way = to - from;
    // The lower bound on the divisor keeps a segment of no length from dividing by zero; its share
    // is then 0, its starting point.
    return std::clamp((at - from).Dot(way) / std::max(way.Dot(way), 1e-6f), 0.0f, 1.0f);
}

// The box starts inside out, so that the first joint replaces both corners; an empty path leaves
// it so.
Shape Around(const Path& path, std::function<float(Point)> distance) {
    Shape shape{{FarAway, FarAway}, {-FarAway, -FarAway}, std::move(distance)};
    for (const auto& [at, radius] : path) {
        shape.First = {std::min(shape.First.X, at.X - radius), std::min(shape.First.Y, at.Y - radius)};
        shape.Last = {std::max(shape.Last.X, at.X + radius), std::max(shape.Last.Y, at.Y + radius)};
    }
    return shape;
}

/// The greater of the two, with the corner between them rounded off.
float SmoothMax(float a, float b, float rounding) {
    // Values that differ by `rounding` or more give the plain maximum. With rounding 12, equal
    // values gain 3, and 0 with -6 has overlap 0.5 and gives 0.75.
    const float overlap = std::max(rounding - std::abs(a - b), 0.0f) / rounding;
    return std::max(a, b) + overlap * overlap * rounding / 4;
}

}  // namespace

Shape Box(Point first, Point last, float cornerRadius) {
    const Point centre = (first + last) * 0.5f;
    // The core is the box shrunk by the corner radius; measuring from it and taking the radius off
    // again rounds the corners. The absolute values let the two corners come in either order.
    const Point core{std::abs(last.X - centre.X) - cornerRadius, std::abs(last.Y - centre.Y) - cornerRadius};
    return Around({{first}, {last}}, [=](Point at) {
        const float x = std::abs(at.X - centre.X) - core.X, y = std::abs(at.Y - centre.Y) - core.Y;
        // The first term counts outside the core, the second inside it. For a box from 0 to 10
        // with radius 2, the point (10, 5) has x = 2 and y = -3, which gives 2 + 0 - 2 = 0, on the
        // outline.
        return Point{std::max(x, 0.0f), std::max(y, 0.0f)}.Length() + std::min(std::max(x, y), 0.0f) -
               cornerRadius;
    });
}

Shape Oval(Point centre, Point radii) {
    radii = {std::max(radii.X, 0.1f), std::max(radii.Y, 0.1f)};
    return {
        centre - radii, centre + radii, [=](Point at) {
            const Point unit{(at.X - centre.X) / radii.X, (at.Y - centre.Y) / radii.Y};
            // An estimate, exact on the outline: the scaled distance divided by how fast it
            // changes there. At the centre the slope is 0, hence the separate answer.
            const float length = unit.Length(), slope = Point{unit.X / radii.X, unit.Y / radii.Y}.Length();
            return slope > 0 ? length * (length - 1) / slope : -std::min(radii.X, radii.Y);
        }};
}

Shape Polygon(const Path& corners) {
    return Around(corners, [corners](Point at) {
        float square = FarAway * FarAway;
        bool inside = false;
        // Starting at the last corner closes the outline. The path must have a corner by the time
        // the distance is asked for.
        Point from = corners.back().At;
        for (const Joint& corner : corners) {
            const Point to = corner.At, offset = at - from - (to - from) * Along(at, from, to);
            square = std::min(square, offset.Dot(offset));
            // Counts the edges that cross the level of the point to its right; an odd number means
            // inside. An edge counts only if its ends lie on different sides, so a shared corner
            // is not counted twice and level edges never reach the division.
            if ((from.Y > at.Y) != (to.Y > at.Y)) {
                inside ^= at.X < from.X + (to.X - from.X) * (at.Y - from.Y) / (to.Y - from.Y);
            }
            from = to;
        }
        return inside ? -std::sqrt(square) : std::sqrt(square);
    });
}

Shape Stroke(const Path& joints) {
    return Around(joints, [joints](Point at) {
        // A single joint makes no segment, so the distance stays FarAway and nothing is covered.
        float distance = FarAway;
        for (std::size_t i = 1; i < joints.size(); ++i) {
            const Joint &from = joints[i - 1], &to = joints[i];
            const float share = Along(at, from.At, to.At);
            const float radius = from.Radius + (to.Radius - from.Radius) * share;
            distance = std::min(distance, (at - from.At - (to.At - from.At) * share).Length() - radius);
        }
        return distance;
    });
}

Path Smoothed(const Path& path, bool closed) {
    constexpr int Pieces = 5;
    const int count = path.size();
    const auto joint = [&](int i) {
        // A closed path wraps round, so joint -1 is the last one; an open path repeats its end
        // joints instead.
        return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    Path smooth;
    // Four joints give 20 when closed, and 3 * 5 + 1 = 16 when open, the last one being added
    // below. An open path needs at least one joint.
    for (int i = 0; i < count - !closed; ++i) {
        const Point a = joint(i - 1).At, b = joint(i).At, c = joint(i + 1).At, d = joint(i + 2).At;
        for (int piece = 0; piece < Pieces; ++piece) {
            const float t = piece / float{Pieces};  // a Catmull-Rom spline
            const Point bend = (c - a) + (a * 2 - b * 5 + c * 4 - d) * t + ((b - c) * 3 + d - a) * (t * t);
            smooth.push_back({b + bend * (t / 2), std::lerp(joint(i).Radius, joint(i + 1).Radius, t)});
        }
    }
    if (!closed) smooth.push_back(path.back());
    return smooth;
}

Shape Ridge(Point size, float base, float height, float wavelength, Seed seed) {
    return {{0, base - height}, size, [=](Point at) {
                // Noise from 0.2 to 0.8 spans the full height, and the clamp flattens what lies
                // beyond. With base 40, height 20 and noise 0.5 the skyline is at 30, so Y = 35
                // gives -5, inside. This measures straight down, not to the nearest point of the
                // skyline.
                const float rise = (Clouds(seed, {at.X / wavelength, 0}) - 0.2f) / 0.6f;
                return base - height * std::clamp(rise, 0.0f, 1.0f) - at.Y;
            }};
}

Shape TileArea(Point size, Point inset, std::string_view joined) {
    // Works by subtraction: each neighbour not joined becomes a box, and the area is what lies
    // outside them all. The middle column and row run the whole length, so a centre of 0 would
    // cover the tile.
    const float lefts[]{-FarAway, -FarAway, size.X - inset.X}, rights[]{inset.X, FarAway, FarAway};
    const float tops[]{-FarAway, -FarAway, size.Y - inset.Y}, bottoms[]{inset.Y, FarAway, FarAway};
    const auto joins = [&](int column, int row) { return joined[row * 4 + column] == '1'; };
    std::vector<Shape> others;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A corner beside a side that is not joined needs no box, since that side's strip
            // already covers it.
            const bool besideOther = row != 1 && column != 1 && !(joins(1, row) && joins(column, 1));
            if (joins(column, row) || besideOther) continue;
            others.push_back(Box({lefts[column], tops[row]}, {rights[column], bottoms[row]}, inset.Y * 0.6f));
        }
    }
    return {{}, size, [others](Point at) {
                // With every neighbour joined there are no boxes, and the whole tile stays deep
                // inside.
                float distance = -FarAway;
                for (const Shape& other : others) distance = SmoothMax(distance, -other.Distance(at), 12);
                return distance;
            }};
}

std::span<const std::string_view> VariantMasks(int kind) {
    // Indexed by kind from 0, which has no variants, to 5; the index is not checked. The spans
    // point at constants, so they outlast this call.
    const std::span<const std::string_view> kinds[]{
        {}, std::span(AreaMasks).first(11), AreaMasks, RoadMasks, StripMasks, TextureMasks};
    return kinds[kind];
}

}  // namespace mkworld::art
