// Points and rectangles in character cells, counted from 0.
#pragma once

#include <algorithm>

namespace ui {

struct Point {
    int X = 0, Y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
};

struct Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const Rect&) const = default;
    Point Corner() const { return {X, Y}; }
    // The first column and row outside.
    int Right() const { return X + Width; }
    int Bottom() const { return Y + Height; }

    bool Contains(Point point) const {
        return point.X >= X && point.X < Right() && point.Y >= Y && point.Y < Bottom();
    }
    Rect MovedBy(Point offset) const { return {X + offset.X, Y + offset.Y, Width, Height}; }
    Rect Overlap(const Rect& other) const {
        const int left = std::max(X, other.X), top = std::max(Y, other.Y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
};

/// Unlike std::clamp it accepts an empty range, and then gives the lower bound.
constexpr int Confine(int value, int lowest, int highest) {
    return std::max(lowest, std::min(value, highest));
}

}  // namespace ui
