/*
 * Turns the flat plan of the arena into signed distance fields and a grid of ground heights. The
 * constructor works in a fixed order: it shapes the cliffs and the water, closes the narrow gaps,
 * and only then samples the floor and the cliff tops into _heights, since each stage reads what
 * the earlier ones left. HeightAt and NormalAt read that grid alone, while FloorAt and LevelAt
 * work from the plan and the fields, and so can serve the constructor before the grid is full.
 */
#include "bake/arena/Land.h"

#include "bake/arena/GapSeals.h"

namespace Tarnwick::Bake {

namespace {

constexpr int VerticesPerSide = 2 * Land::HalfCells + 1;

/// How far the open ground reaches along the side lanes and in the bases, and across the river's two corners.
constexpr float LaneRim = 106.0f;
constexpr float BaseRim = 113.0f;
constexpr float CornerRim = 134.0f;
constexpr float RimHeight = 2.5f;

constexpr float BankWidth = 1.9f;
constexpr float RiverDepth = 0.9f;
constexpr float PitDepth = 0.25f;
/// Shutting one gap can leave a narrow one beside it, so the search runs again.
constexpr int SealRounds = 5;

/// Positive on the open ground that the rim encloses.
float ToRim(Vec2 point, const Base& base) {
    // Nought within 65.1 metres of the base's corner, and 1 from 82.5 outwards. It draws the rim
    // in from 113 metres to 106, and keeps the mottling out of the base.
    const float wild = SmoothStep(Base::BankTop - 8.0f, Base::BankFoot, Distance(point, base.Corner));
    const float side = Lerp(BaseRim, LaneRim, wild) - std::max(std::abs(point.x), std::abs(point.y));
    const float corner = CornerRim - std::abs(point.y - point.x) / std::numbers::sqrt2_v<float>;
    return std::min(side, corner) + 1.1f * wild * Mottle(point, 13.0f, 1);
}

std::vector<Course> RampartCourses(const Layout& plan) {
    constexpr int Steps = 4;
    std::vector<Course> courses;
    for (const Base* base : {&plan.Blue, &plan.Red}) {
        for (const auto& [from, to] : base->Ramparts) {
            Course& course = courses.emplace_back();
            for (int step = 0; step <= Steps; ++step) {
                const float yaw = Lerp(from, to, static_cast<float>(step) / Steps);
                const Vec2 at = base->Corner + DirectionOfYaw(yaw) * Base::RampartRadius;
                course.push_back({at.x, at.y, Base::RampartHalfWidth});
            }
        }
    }
    return courses;
}

std::vector<Course> FixtureCourses(const Layout& plan) {
    std::vector<Course> courses;
    for (const Fixture& fixture : plan.Fixtures) {
        if (fixture.Radius() > 0.0f) {
            courses.push_back({{fixture.At.x, fixture.At.y, fixture.Radius()}});
        }
    }
    return courses;
}

std::vector<Course> BrushCourses(const Layout& plan) {
    std::vector<Course> courses;
    for (const Core::BrushZone& zone : plan.Brushes) {
        courses.push_back({{zone.Start.x, zone.Start.y, zone.HalfWidth}, {zone.End.x, zone.End.y, zone.HalfWidth}});
    }
    return courses;
}

} // namespace

// The fields are built from _plan, so it must stay declared before them.
Land::Land()
    : _plan(QuarnmoorLayout()), _cliffs(_plan.Coves), _seals(Field::Far), _cliffHeights(RimHeight),
      _ramparts(RampartCourses(_plan)), _fixtures(FixtureCourses(_plan)), _water(_plan.Rivers), _lanes(_plan.Lanes),
      _trails(_plan.Trails), _brushes(BrushCourses(_plan)) {
    // Inside a cove -toCove is positive and can win: 3 metres outside the rim but 2 inside a cove
    // gives max(-3, 2) = 2, open ground. Crags come after, so that they can still stand in a cove,
    // and the mottling last, so that it roughens rim, coves and crags alike.
    _cliffs.Change([&](Vec2 point, float toCove) { return std::max(ToRim(point, NearerBase(point)), -toCove); });
    for (const Crag& crag : _plan.Crags) {
        _cliffs.ChangeNear(crag.Spine, [](float distance, Vec2, float other) { return std::min(distance, other); });
        _cliffHeights.ChangeNear(
            crag.Spine, [&](float distance, Vec2, float other) { return distance < 1.5f ? crag.Height : other; });
    }
    _cliffs.Change([](Vec2 point, float distance) { return distance + 0.4f * Mottle(point, 5.0f, 2); });
    _water.Change([](Vec2 point, float distance) { return distance + 0.45f * Mottle(point, 5.5f, 3); });
    SealNarrowGaps();

    for (int z = -HalfCells; z <= HalfCells; ++z) {
        for (int x = -HalfCells; x <= HalfCells; ++x) {
            // The climb is set back from the cliff's foot, behind the rocks that make its face.
            const Vec2 point = VertexPosition({x, z});
            const float depth = -_cliffs.At(point);
            const float hills = SmoothStep(5.0f, 22.0f, depth) * (1.6f + 1.2f * Mottle(point, 16.0f, 4));
            _heights.push_back(Lerp(FloorAt(point), CliffTopAt(point) + hills, SmoothStep(0.75f, 1.5f, depth)));
        }
    }
}

void Land::SealNarrowGaps() {
    for (int round = 0; round < SealRounds; ++round) {
        // IsOpen reads _seals through ToCliff, so each round sees the ridges laid by the one
        // before. An empty search ends the work early; after the last round, whatever is sealed by
        // then stands.
        const GapSeals gaps([&](Vec2 point) { return IsOpen(point); }, _plan.Fixtures);
        if (gaps.Seals().empty()) {
            return;
        }
        for (const Course& seal : gaps.Seals()) {
            _seals.ChangeNear(seal, [](float distance, Vec2, float other) { return std::min(distance, other); });
        }
    }
}

float Land::ToPit(Vec2 point) const {
    return std::min(Distance(point, _plan.BaronPit.Center), Distance(point, _plan.DragonPit.Center)) - Pit::Radius;
}

float Land::LevelAt(Vec2 point) const {
    return Base::Height * SmoothStep(Base::BankFoot - Base::BankTop, 0.0f, ToBase(point));
}

float Land::FloorAt(Vec2 point) const {
    // Only the wilds roll; wherever something is built or trodden the ground is level.
    const float toLevelGround = std::min({ToLane(point) - 1.0f, ToBase(point) - 8.0f, Length(point) - 15.0f,
                                          ToPit(point), ToFixture(point) - 1.0f, ToWater(point) - BankWidth});
    const float roll = SmoothStep(0.0f, 7.0f, toLevelGround) * (0.15f + 0.35f * Mottle(point, 15.0f, 5));
    const float dry = LevelAt(point) + roll - PitDepth * SmoothStep(0.0f, -4.0f, ToPit(point));

    const float toWater = ToWater(point);
    if (toWater < 0.0f) {
        // Leaves the shore at the water level and flattens out towards -1.4: 2 metres in, the bed
        // lies at about -1.01.
        return Layout::WaterLevel - RiverDepth * (1.0f - std::exp(0.42f * toWater));
    }
    // Starts at the same level as the bed, so the shore has no step. The bank is steepest there
    // and eases into the dry ground: 0.95 metres out, half its width, it has made 0.75 of the
    // climb.
    return Lerp(Layout::WaterLevel, dry, 1.0f - Square(1.0f - Clamp01(toWater / BankWidth)));
}

float Land::VertexHeight(IVec2 vertex) const {
    // A vertex past the border takes the border's height. Rows run by z and then x, as the
    // constructor pushes them: vertex (0, 0) is entry 160 * 321 + 160 = 51520.
    const IVec2 at = glm::clamp(vertex + HalfCells, 0, VerticesPerSide - 1);
    return _heights[static_cast<std::size_t>(at.y) * VerticesPerSide + at.x];
}

float Land::HeightAt(Vec2 point) const {
    // Each square is cut from its south-west corner to its north-east.
    const Vec2 at = point / CellSize - 0.5f;
    const IVec2 corner(glm::floor(at));
    const Vec2 t = at - Vec2(corner);
    const float near = VertexHeight(corner);
    const float side = VertexHeight(corner + (t.x > t.y ? IVec2(1, 0) : IVec2(0, 1)));
    const float far = VertexHeight(corner + 1);
    // Goes from near to side along the longer axis, then on to far. With t = (0.75, 0.25) the
    // weights are 0.25 for near, 0.5 for side and 0.25 for far.
    return near + (side - near) * std::max(t.x, t.y) + (far - side) * std::min(t.x, t.y);
}

Vec3 Land::NormalAt(Vec2 point) const {
    const Vec2 east(CellSize, 0.0f);
    const Vec2 north(0.0f, CellSize);
    return Normalize(Vec3(HeightAt(point - east) - HeightAt(point + east), 2.0f * CellSize,
                          HeightAt(point - north) - HeightAt(point + north)));
}

} // namespace Tarnwick::Bake
