/*
 * Keeps a number for each point of a square grid, such as the signed distance to a set of courses,
 * and reads it back smoothly. A field starts from one fill value; Change then rewrites the whole
 * grid, and ChangeNear only the part around a course, which it rounds itself. Building from
 * courses is ChangeNear keeping the smaller distance. At blends four grid points, and Uphill
 * compares values from At on either side.
 */
#include "bake/arena/Field.h"

#include "base/Noise.h"

namespace Tarnwick::Bake {

namespace {

constexpr float Spacing = 0.5f;
// The extra one gives both edges a point: 290 metres at half a metre make 581.
constexpr int Side = static_cast<int>(2.0f * SceneryReach / Spacing) + 1;

std::size_t IndexOf(int x, int z) {
    return static_cast<std::size_t>(z) * Side + x;
}

Vec2 PointOf(int x, int z) {
    return Vec2(x, z) * Spacing - SceneryReach;
}

Vec2 OnGrid(Vec2 point) {
    // Stopping just short of the last point leaves At a neighbour to blend with: cell 579 at most,
    // and 580 beside it.
    return glm::clamp((point + SceneryReach) / Spacing, 0.0f, Side - 1.001f);
}

Waypoint Between(const Waypoint& from, const Waypoint& to, float t) {
    return {Lerp(from.X, to.X, t), Lerp(from.Z, to.Z, t), Lerp(from.HalfWidth, to.HalfWidth, t)};
}

} // namespace

float Mottle(Vec2 point, float size, int seed) {
    const Vec2 at = RotateDegrees(point, 27.0f) / size + static_cast<float>(seed) * Vec2(17.31f, -9.73f);
    return 2.4f * (PerlinNoise(at.x, at.y) - 0.5f) + 1.1f * (PerlinNoise(at.y * 2.3f, at.x * 2.3f) - 0.5f);
}

Course Rounded(Course course) {
    // Each pass cuts every corner at a quarter and three quarters of its stretches and keeps the
    // two ends, so three waypoints become six, then twelve. The course must not be empty.
    for (int pass = 0; pass < 2; ++pass) {
        Course finer{course.front()};
        for (std::size_t index = 1; index < course.size(); ++index) {
            finer.push_back(Between(course[index - 1], course[index], 0.25f));
            finer.push_back(Between(course[index - 1], course[index], 0.75f));
        }
        finer.push_back(course.back());
        course = std::move(finer);
    }
    return course;
}

Field::Field(float fill) : _values(IndexOf(0, Side), fill) {}

Field::Field(const std::vector<Course>& courses) : Field(Far) {
    for (const Course& course : courses) {
        ChangeNear(course, [](float distance, Vec2, float nearest) { return std::min(distance, nearest); });
    }
}

float Field::At(Vec2 point) const {
    const Vec2 at = OnGrid(point);
    const IVec2 cell(at);
    const Vec2 t = at - Vec2(cell);
    const auto row = [&](int z) { return Lerp(_values[IndexOf(cell.x, z)], _values[IndexOf(cell.x + 1, z)], t.x); };
    return Lerp(row(cell.y), row(cell.y + 1), t.y);
}

Vec2 Field::Uphill(Vec2 point) const {
    const Vec2 east(Spacing, 0.0f);
    const Vec2 north(0.0f, Spacing);
    return Normalize(Vec2(At(point + east) - At(point - east), At(point + north) - At(point - north)));
}

void Field::Change(const std::function<float(Vec2, float)>& change) {
    for (int z = 0; z < Side; ++z) {
        for (int x = 0; x < Side; ++x) {
            _values[IndexOf(x, z)] = change(PointOf(x, z), _values[IndexOf(x, z)]);
        }
    }
}

void Field::ChangeNear(const Course& course, const std::function<float(float, Vec2, float)>& change) {
    const Course curve = Rounded(course);
    for (std::size_t index = 1; index < curve.size(); ++index) {
        const Waypoint& from = curve[index - 1];
        const Waypoint& to = curve[index];
        // The extra Spacing makes up for the high corner being cut down to a whole cell.
        const float reach = Far + std::max(from.HalfWidth, to.HalfWidth) + Spacing;
        const IVec2 low(OnGrid(glm::min(from.At(), to.At()) - reach));
        const IVec2 high(OnGrid(glm::max(from.At(), to.At()) + reach));
        const Vec2 stretch = to.At() - from.At();
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point = PointOf(x, z);
                // The floor under the length keeps two equal waypoints from dividing by zero.
                const Waypoint nearest =
                    Between(from, to, Dot(point - from.At(), stretch) / std::max(LengthSquared(stretch), 1e-6f));
                float& value = _values[IndexOf(x, z)];
                // A point near several stretches is changed once for each, starting from the last
                // result, so `change` must bear repeating, as a minimum does.
                value = change(Distance(point, nearest.At()) - nearest.HalfWidth, point, value);
            }
        }
    }
}

} // namespace Tarnwick::Bake
