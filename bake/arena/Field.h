#pragma once

#include "bake/arena/Layout.h"

#include <functional>
#include <vector>

namespace Tarnwick::Bake {

/// Everything is drawn out to here, well past the edge of the play square.
inline constexpr float SceneryReach = 145.0f;

/// Layered noise, mostly within ±1, with features about `size` metres across.
float Mottle(Vec2 point, float size, int seed);

/// A number for every point of the map, kept on a half-metre grid and blended between.
class Field {
public:
    /// Distances are not followed farther than this.
    static constexpr float Far = 12.0f;

    explicit Field(float fill);
    /// The signed distance to the nearest of the courses, negative within one.
    explicit Field(const std::vector<Course>& courses);

    float At(Vec2 point) const;
    /// The direction in which the number grows.
    Vec2 Uphill(Vec2 point) const;

    /// Replaces each value by what `change` makes of it and its place.
    void Change(const std::function<float(Vec2 point, float value)>& change);
    /// The same near a course only, also telling the signed distance to each short stretch of it in turn.
    void ChangeNear(const Course& course, const std::function<float(float distance, Vec2 point, float value)>& change);

private:
    std::vector<float> _values;
};

/// The course with its corners rounded off, as the fields see it.
Course Rounded(Course course);

} // namespace Tarnwick::Bake
