#pragma once

#include <cmath>

namespace hedgerow {

/// A point, a direction or a size.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Moves `from` toward `to` by `fraction` of the way, which is held between 0 and 1.
template <class T>
constexpr T lerp(T from, T to, float fraction) {
    return from + (to - from) * (fraction < 0 ? 0 : fraction > 1 ? 1 : fraction);
}

/// The integer part of `value`, defined also for what does not fit an int.
inline int truncated(float value) {
    constexpr float limit = 2e9f;
    if (std::isnan(value)) return 0;
    return static_cast<int>(value < -limit ? -limit : value > limit ? limit : value);
}

/// An axis-aligned box that includes its edges.
struct Box {
    Vec2 min;
    Vec2 max;

    static constexpr Box around(Vec2 centre, Vec2 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) * 0.5f; }
    constexpr Box grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
    constexpr bool contains(Vec2 point) const { return overlaps({point, point}); }
    constexpr bool overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Maps one plane onto another; `a * b` applies `b` first.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// Scales, then turns from the x axis toward the y axis, then moves.
    static Affine of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// The smallest axis-aligned box around the mapped one.
    Box operator()(const Box& box) const;
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.x_axis), direction(inner.y_axis), (*this)(inner.origin)};
    }
    /// A map that flattens the plane has no inverse and gives the identity.
    Affine inverse() const;
};

/// Channels above 1 brighten what they tint.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color grey(float level) { return {level, level, level, 1}; }
    static constexpr Color faded(float alpha) { return {1, 1, 1, alpha}; }
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace hedgerow
