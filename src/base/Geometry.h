#pragma once

#include "base/Vector.h"

#include <optional>

namespace Tarnwick {

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    /// The lower edges are inside and the upper ones outside.
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts out empty, and grows to hold what it is given.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    static Bounds FromCenterSize(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (Min + Max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The box around this one once it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) {
            return {};
        }
        const Vec3 center(matrix * Vec4(Center(), 1.0f));
        const Vec3 half = Extents();
        const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {center - reach, center + reach};
    }
};

struct Ray {
    Vec3 Origin{};
    Vec3 Direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }

    /// Where the ray meets the level plane at `height`; nothing when that is behind it or it runs parallel.
    std::optional<Vec3> HitLevelPlane(float height) const {
        if (std::abs(Direction.y) < 1e-6f) {
            return std::nullopt;
        }
        const float distance = (height - Origin.y) / Direction.y;
        return distance > 0.0f ? std::optional(PointAt(distance)) : std::nullopt;
    }
};

} // namespace Tarnwick
