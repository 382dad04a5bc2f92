// Flagstones, cobbles and the inlays set among them. They are flat paint in the shape of polygons, drawn over the
// ground in the order they are laid, so that shadows and warnings on the ground are never buried under a stone. Like
// the stones, they are gathered by squares of the map, so that only those near the camera are drawn.

#include "bake/arena/Chunks.h"
#include "bake/arena/Masonry.h"
#include "bake/arena/Palette.h"
#include "bake/arena/Plants.h"
#include "bake/driver/Job.h"
#include "base/Random.h"

#include <deque>
#include <numeric>

namespace Tarnwick::Bake {

namespace {

using Outline = std::vector<Vec2>;

constexpr Pigment Bronze = Matte(0x9C7C48);
constexpr Pigment Slate = Matte(0x5C6078);
constexpr Pigment BlueLight = Glowing(0x58C8F0, 0.55f);
constexpr Pigment RedLight = Glowing(0xE8683C, 0.5f);
constexpr Pigment Ember = Glowing(0xE8782C, 0.6f);
constexpr Pigment Void = Glowing(0x9C60E8, 0.6f);

/// Rings of stones about a point.
struct Court {
    Vec2 Center;
    float Inner;
    float Outer;
    /// A stone's depth and length, roughly.
    Vec2 Stone;
};

/// Paints flat figures on the ground about a point. Angles are yaws.
class Inlay {
public:
    // Keeps references to the mesh and the land, so both must outlive it.
    Inlay(Mesh& mesh, const Land& land, Vec2 center) : _mesh(mesh), _land(land), _center(center) {}

    void Polygon(const Outline& outline, const Pigment& pigment) {
        std::vector<Vertex> vertices;
        for (const Vec2 offset : outline) {
            // One corner more than 0.7 m inside a cliff drops the whole polygon, so paint stops in
            // whole pieces and is not cut along the cliff. A ring or rosette therefore loses
            // single pieces there and keeps the others.
            if (_land.ToCliff(_center + offset) < -0.7f) {
                return;
            }
            // Every corner is set on the ground by itself, and the paint is flat between them.
            // Large figures are therefore made of many small pieces, so that they follow a slope.
            vertices.push_back(Painted(_land.OnGround(_center + offset), pigment, 0.0f, 0.0f));
        }
        AddFan(_mesh, Materials::Inlay, vertices);
    }

    /// Broken into dashes when `fill` is below 1.
    void Ring(float inner, float outer, const Pigment& pigment, int pieces = 48, float fill = 1.0f) {
        // With 36 pieces and a fill of 0.7, a dash begins every 10 degrees and covers 7 of them.
        // An inner radius of 0 makes the pieces wedges, and so a full disc.
        const float step = 360.0f / static_cast<float>(pieces);
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec2 from = DirectionOfYaw(step * static_cast<float>(piece));
            const Vec2 to = DirectionOfYaw(step * (static_cast<float>(piece) + fill));
            Polygon({from * inner, from * outer, to * outer, to * inner}, pigment);
        }
    }

    void Petal(float yaw, float from, float to, float halfWidth, const Pigment& pigment) {
        const Vec2 along = DirectionOfYaw(yaw);
        const Vec2 side = Perpendicular(along) * halfWidth;
        // The outline starts from a point at `from`, has 0.85 of its half-width at 0.4 of its
        // length, is widest at 0.7 and closes to a point at `to`. A negative `from` carries it
        // past the centre to the other side.
        const auto at = [&](float t) { return along * Lerp(from, to, t); };
        Polygon({at(0), at(0.4f) + 0.85f * side, at(0.7f) + side, at(1), at(0.7f) - side, at(0.4f) - 0.85f * side},
                pigment);
    }

    void Rosette(int petals, float from, float to, float halfWidth, const Pigment& pigment, float turn = 0.0f) {
        for (int petal = 0; petal < petals; ++petal) {
            // `turn` is a share of the gap between petals: with 8 petals, 0.5 turns the rosette by
            // 22.5 degrees.
            Petal(360.0f * (static_cast<float>(petal) + turn) / static_cast<float>(petals), from, to, halfWidth,
                  pigment);
        }
    }

    /// A split in the ground with light in it, which wanders off and thins to nothing.
    void Crack(Vec2 from, float yaw, int steps, const Pigment& light, Random& random) {
        constexpr Pigment Char = Matte(0x342C3C);
        // The crack starts with no width, so its first piece opens from a point.
        Vec2 side(0.0f);
        for (int step = steps; step > 0; --step) {
            // Each piece strays from the crack's first heading and not from the piece before it,
            // so the crack wanders without curling back on itself.
            const Vec2 to = from + DirectionOfYaw(yaw + random.Range(-42.0f, 42.0f)) * random.Range(0.5f, 0.9f);
            // The half-width falls by 0.012 m a step: with 11 steps it is 0.12 m after the first
            // piece and 0 after the last. The next piece starts from this same edge, so the pieces
            // join without gaps.
            const Vec2 nextSide = Perpendicular(DirectionOfYaw(yaw)) * 0.012f * static_cast<float>(step - 1);
            Polygon({from + 2.4f * side, to + 2.4f * nextSide, to - 2.4f * nextSide, from - 2.4f * side}, Char);
            Polygon({from + side, to + nextSide, to - nextSide, from - side}, light);
            // A fork gets step / 2 + 1 steps, so one at step 11 has 6 and one at step 4 has 3. A
            // crack of 3 steps cannot fork again, which ends the recursion; lowering the limit to
            // 2 would let a crack of 3 steps spawn forks of 2.
            if (step > 3 && random.Chance(0.3)) {
                Crack(to, yaw + (random.Chance(0.5) ? 55.0f : -55.0f), step / 2 + 1, light, random);
            }
            from = to;
            side = nextSide;
        }
    }

private:
    Mesh& _mesh;
    const Land& _land;
    Vec2 _center;
};

/// The figures painted on the ground, each about a point. A figure goes whole to the square of the map that its point
/// lies in, and one that overlaps another goes with it, so that within each square's mesh they keep the order they were
/// laid in, and figures in different squares never cover each other.
class Figures {
public:
    // The reference stays good while more figures are added, as a deque does not move its elements
    // when it grows at the end. An Inlay relies on this, since it keeps the reference.
    Mesh& Add(Vec2 center) { return _figures.emplace_back(center).Paint; }

    SceneryNode Node(std::string_view name) const {
        // Figures that overlap are joined into groups. An entry names another figure of the same
        // group, and the group's root names itself; at first each figure is its own root.
        std::vector<std::size_t> group(_figures.size());
        std::iota(group.begin(), group.end(), std::size_t{0});
        const auto root = [&](std::size_t figure) {
            while (group[figure] != figure) {
                figure = group[figure];
            }
            return figure;
        };
        std::vector<Bounds> boxes;
        for (const Figure& figure : _figures) {
            boxes.push_back(figure.Paint.Box());
        }
        for (std::size_t later = 0; later < _figures.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                // Overlap carries over: if A meets B and B meets C, all three share a group even
                // though A and C are apart. Linking root to root, and not figure to figure, keeps
                // earlier links and makes no loops.
                if (Cover(boxes[earlier], boxes[later])) {
                    group[root(later)] = root(earlier);
                }
            }
        }
        for (std::size_t figure = 0; figure < _figures.size(); ++figure) {
            // A figure that lies wholly over a cliff has no paint, and must not make an empty mesh.
            if (!_figures[figure].Paint.Vertices.empty()) {
                // The whole group goes to the square of its root's centre. Appending in the order
                // of the figures, and not group by group, keeps later paint on top of earlier
                // paint.
                _squares.At(_figures[root(figure)].Center).Append(_figures[figure].Paint, Mat4(1.0f));
            }
        }
        return _squares.Node(name, false);
    }

private:
    struct Figure {
        explicit Figure(Vec2 center) : Center(center) {}

        Vec2 Center;
        Mesh Paint;
    };

    /// Seen from above, with a margin: figures lie on ground of any height.
    static bool Cover(const Bounds& a, const Bounds& b) {
        constexpr float Margin = 0.05f;
        // The boxes are compared on x and z only, so two figures at different heights still count
        // as overlapping. An empty box meets nothing, so a figure without paint joins no group.
        return !a.IsEmpty() && !b.IsEmpty() && a.Min.x <= b.Max.x + Margin && b.Min.x <= a.Max.x + Margin &&
               a.Min.z <= b.Max.z + Margin && b.Min.z <= a.Max.z + Margin;
    }

    std::deque<Figure> _figures;
    /// Filled once, as the node is made; it holds the meshes that the node points at.
    mutable Chunks _squares;
};

/// The point itself inside the area, else the nearest point of its edge.
Vec2 Trimmed(Vec2 point, const std::function<float(Vec2)>& toArea) {
    constexpr float Step = 0.1f;
    const float distance = toArea(point);
    // The slope of the distance, taken from two nearby samples, points out of the area. The step
    // back below is as long as the distance, so a point 0.4 m outside moves 0.4 m. It is capped at
    // 1 m, and a point inside has a negative distance, which clamps to no move.
    const Vec2 outward(toArea(point + Vec2(Step, 0.0f)) - distance, toArea(point + Vec2(0.0f, Step)) - distance);
    return point - Normalize(outward) * Clamp01(distance);
}

class Paver {
public:
    explicit Paver(const Land& land) : _land(land) {}

    /// Lays stones where the signed distance `toArea` is negative, and trims those that cross its edge.
    void LayCourt(const Court& court, const std::function<float(Vec2)>& toArea) {
        // The ring count is rounded and the depth adjusted to fit, so the court fills its span
        // exactly. From 1.2 to 9.2 with stones 1.35 deep, that is 6 rings of 1.33 m. The minimum
        // of 1 keeps the division below from meeting a zero.
        const float rings = std::max(1.0f, Round((court.Outer - court.Inner) / court.Stone.x));
        const float depth = (court.Outer - court.Inner) / rings;
        for (int ring = 0; ring < RoundToInt(rings); ++ring) {
            const float inner = court.Inner + depth * static_cast<float>(ring);
            // A fresh start for each ring keeps the joints of neighbouring rings from lining up.
            const float start = _random.Range(0.0f, 360.0f);
            // A stone's length turned into an angle at the middle of the ring: 1.8 m at a radius
            // of 1.87 m is about 55 degrees. Stones thus keep their length as the rings widen.
            const float step = Degrees(court.Stone.y / (inner + 0.5f * depth));
            for (float from = start; from < start + 360.0f;) {
                float to = from + step * _random.Range(0.7f, 1.3f);
                // A remainder of less than half a stone is taken into this one, so no sliver is
                // left. The exact end value also closes the ring and ends the loop.
                to = to > start + 360.0f - 0.5f * step ? start + 360.0f : to;
                const auto at = [&](float yaw, float radius) {
                    return Trimmed(court.Center + DirectionOfYaw(yaw) * radius, toArea);
                };
                // A stone is judged by its middle, which may lie up to 0.25 m outside; its corners
                // are then pulled back to the edge. A tighter limit would leave a ragged gap along
                // the edge of the area.
                if (toArea(court.Center + DirectionOfYaw(0.5f * (from + to)) * (inner + 0.5f * depth)) < 0.25f) {
                    LayFlagstone({at(from, inner), at(from, inner + depth), at(to, inner + depth), at(to, inner)});
                }
                from = to;
            }
        }
    }

    /// What is left of the old road: patches of cobbles, showing through the dirt.
    void LayCobbles() {
        std::vector<std::pair<Vec2, float>> laid;
        Sow(_random, 0.36f, Layout::HalfExtent, [&](Vec2 point) {
            // Negative on a road. A lane counts over its full width, but a trail only where it is
            // at least 1.2 m inside its edge.
            const float road = std::min(_land.ToLane(point), _land.ToTrail(point) + 1.2f);
            if (road > 0.0f || ToPaving(_land, point) < 0.4f || _land.ToWater(point) < 0.6f) {
                return;
            }
            // From 0 to 1, by noise or by nearness to paving, whichever is greater: full at the
            // paving's edge and gone 3.5 m away. It raises both the chance of a cobble and its
            // greatest radius, from 0.24 to 0.5 m.
            const float patch = std::max(SmoothStep(0.3f, 0.62f, Mottle(point, 5.0f, 30)),
                                         SmoothStep(3.5f, 0.0f, ToPaving(_land, point)));
            const float radius = _random.Range(0.16f, 0.24f + 0.26f * patch);
            const auto overlaps = [&](const auto& other) {
                // The gap grows with the stones: cobbles of 0.2 and 0.3 m must have their centres
                // at least 0.54 m apart.
                return DistanceSquared(point, other.first) < Square(1.08f * (radius + other.second));
            };
            if (_random.Chance(0.6 * patch) && ToBareGround(_land, point) < -0.6f &&
                std::ranges::none_of(laid, overlaps)) {
                laid.emplace_back(point, radius);
                LayCobble(point, radius);
            }
        });
    }

    /// Dark risers and bright noses turn the courses on a bank into stairs.
    void CutSteps(const Base& base, float rise) {
        constexpr float YawStep = 0.4f;
        const float facing = YawOf(-base.Corner);
        // Steps go outward from the top of the bank, `rise` apart, and stop short of its foot. In
        // PaveBase `rise` is also the depth of the court's rings, so the stairs meet the joints as
        // long as the bank is a whole number of courses deep.
        for (int step = 0; Base::BankTop + rise * static_cast<float>(step) < Base::BankFoot; ++step) {
            const float radius = Base::BankTop + rise * static_cast<float>(step);
            for (int piece = -RoundToInt(45.0f / YawStep); piece < RoundToInt(45.0f / YawStep); ++piece) {
                const Vec2 from = DirectionOfYaw(facing + YawStep * static_cast<float>(piece));
                const Vec2 to = DirectionOfYaw(facing + YawStep * static_cast<float>(piece + 1));
                const Vec2 point = base.Corner + from * radius;
                // Stairs are cut only on the lanes and 0.4 m beside them. The test is made piece
                // by piece, so the rest of the arc is left bare.
                if (_land.ToLane(point) > 0.4f) {
                    continue;
                }
                const Vec3 stone = PaletteAt(_land, point).Paving;
                const auto band = [&](float inner, float outer, Vec3 color) {
                    Inlay(_inlays.Add(base.Corner), _land, base.Corner)
                        .Polygon({from * inner, from * outer, to * outer, to * inner}, {color, color});
                };
                // The bright nose takes the last 0.12 m of the upper course and the dark riser the
                // first 0.26 m of the one below. They share an edge at `radius` and do not
                // overlap.
                band(radius - 0.12f, radius, stone * 1.14f);
                band(radius, radius + 0.26f, stone * Vec3(0.55f, 0.56f, 0.64f));
            }
        }
    }

    // Each call opens a new figure, which is laid over those opened before it. The result points
    // into this paver and must not outlive it.
    Inlay InlayAt(Vec2 center) { return {_inlays.Add(center), _land, center}; }

    std::vector<SceneryNode> Nodes() const {
        // The nodes point at meshes held by this paver, so it must live until they are encoded.
        // Call this once, after the last stone and figure are laid.
        return {_stones.Node("grnd_terrain_paving", false), _inlays.Node("grnd_terrain_inlays")};
    }

private:
    void LayFlagstone(const std::array<Vec2, 4>& corners) {
        constexpr float Joint = 0.04f;
        const Vec2 center = 0.25f * (corners[0] + corners[1] + corners[2] + corners[3]);
        Outline outline;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            // Each corner is pulled 0.032 to 0.08 m towards the middle, which leaves the joint
            // between neighbours.
            const Vec2 corner = MoveTowards(corners[index], center, Joint * _random.Range(0.8f, 2.0f));
            const float chip = _random.Chance(0.12) ? 0.3f : 0.1f;
            // A corner becomes two points, one towards the corner before it and one towards the
            // corner after it, which cuts it off. That order keeps the eight points running round
            // the stone, as the fan and the loft need. About one corner in eight is cut three
            // times as deep.
            outline.push_back(MoveTowards(corner, corners[(index + 3) % 4], chip * _random.Range(0.7f, 1.3f)));
            outline.push_back(MoveTowards(corner, corners[(index + 1) % 4], chip * _random.Range(0.7f, 1.3f)));
        }
        const Palette palette = PaletteAt(_land, center);
        const float moss = 0.3f * SmoothStep(0.2f, 0.8f, Mottle(center, 5.0f, 31));
        LayStone(center, outline, Lerp(palette.Paving, palette.Turf, moss));
    }

    void LayCobble(Vec2 center, float radius) {
        constexpr int Corners = 7;
        const float turn = _random.Range(0.0f, 180.0f);
        Outline outline;
        for (int corner = 0; corner < Corners; ++corner) {
            const Vec2 direction = DirectionOfYaw(360.0f * static_cast<float>(corner) / Corners);
            // The ring of corners is squeezed to an oval before it is turned; turned first, the
            // cobbles would all be stretched the same way. Half a turn is enough for an oval.
            outline.push_back(center + RotateDegrees(direction * Vec2(1.15f, 0.88f), turn) * radius *
                                           _random.Range(0.88f, 1.08f));
        }
        LayStone(center, outline, Lerp(SoilColor(_land, center), PaletteAt(_land, center).Paving, 0.65f));
    }

    /// A dark edge under a stone that lies in open dirt.
    void LayBed(Vec2 center, const Outline& outline) {
        const Vec3 color = SoilColor(_land, center) * Vec3(0.74f, 0.71f, 0.74f);
        std::vector<Vertex> bed;
        for (const Vec2 corner : outline) {
            // The negative distance pushes the corner 0.04 m away from the middle, and the shift
            // moves the bed south-east, so more of it shows on the side away from the light.
            const Vec2 point = MoveTowards(corner, center, -0.04f) + Vec2(0.01f, -0.025f);
            bed.push_back({.Position = _land.OnGround(point), .Albedo = color});
        }
        AddFan(_stones.At(center), Materials::Paving, bed);
    }

    /// Its rim is painted light on the north-west and dark on the south-east.
    void LayStone(Vec2 center, const Outline& outline, Vec3 color) {
        constexpr Vec2 TowardsLight{-0.5f, 0.85f};
        // Stones more than a metre inside the paving have neighbours all round and need no bed.
        // The bed goes down before the stone, in the same square's mesh, so that the stone covers
        // it.
        if (ToPaving(_land, center) > -1.0f) {
            LayBed(center, outline);
        }
        color *= Lerp(Vec3(0.97f, 0.99f, 1.03f), Vec3(1.03f, 1.0f, 0.96f), _random.NextFloat());
        color *= _random.Range(0.92f, 1.06f) * GroundShade(_land, center);
        std::vector<Loop> loops(2);
        for (const Vec2 corner : outline) {
            // The factor runs from about 0.78 on the dark side to 1.22 on the light side. The
            // second loop, 0.1 m further in, has the plain colour, so the shading fades within
            // that rim.
            const float light = 1.0f + 0.22f * Dot(Normalize(corner - center), TowardsLight);
            loops[0].push_back({.Position = _land.OnGround(corner), .Albedo = color * light});
            loops[1].push_back({.Position = _land.OnGround(MoveTowards(corner, center, 0.1f)), .Albedo = color});
        }
        Loft(_stones.At(center), loops, Materials::Paving);
    }

    const Land& _land;
    // Shared by the cobbles and the courts, so the order in which they are laid decides the look
    // of the later ones.
    Random _random{61};
    Chunks _stones;
    Figures _inlays;
};

float Everywhere(Vec2) {
    return -1.0f;
}

/// What the bosses have left of an older floor.
void PavePit(Paver& paver, const Pit& pit) {
    // The noise serves as the area. LayCourt accepts a middle below 0.25, which here means a noise
    // below about 0.29, so the floor survives in scattered patches.
    paver.LayCourt({pit.Center, 1.2f, 9.2f, {1.35f, 1.8f}},
                   [](Vec2 point) { return 1.2f * (Mottle(point, 5.0f, 32) - 0.08f); });
}

/// The moth of the moor, in bronze on slate.
void PavePlaza(Paver& paver) {
    constexpr float Medallion = 2.7f;
    constexpr float Heading = 15.0f;
    constexpr Pigment Field = Matte(0x8C8890);
    constexpr Pigment Wing = Matte(0xB0A488);
    paver.LayCourt({{0.0f, 0.0f}, Medallion, Layout::PlazaRadius, {1.0f, 1.35f}}, Everywhere);

    Inlay inlay = paver.InlayAt({0.0f, 0.0f});
    inlay.Ring(0.0f, Medallion - 0.05f, Field);
    inlay.Ring(Medallion - 0.3f, Medallion - 0.12f, Bronze);
    for (const float side : {-1.0f, 1.0f}) {
        // The wings are mirrored about the heading. On each side the pair at 66 degrees is laid
        // second and covers the roots of the pair at 128. A bronze petal, a smaller one over it
        // and a spot give a wing its rim and its mark, so their order matters.
        for (const auto& [yaw, length, width] : {std::array{128.0f, 1.7f, 0.48f}, std::array{66.0f, 2.2f, 0.6f}}) {
            inlay.Petal(Heading + side * yaw, 0.0f, length, width, Bronze);
            inlay.Petal(Heading + side * yaw, 0.25f, length - 0.14f, width - 0.11f, Wing);
            inlay.Petal(Heading + side * yaw, 0.52f * length, 0.78f * length, 0.16f, Field);
        }
        inlay.Petal(Heading + side * 16.0f, 0.5f, 1.6f, 0.07f, Bronze);
    }
    // The body comes last to cover the roots of the wings. It points backwards, and its negative
    // start brings the head 0.75 m out in front.
    inlay.Petal(Heading + 180.0f, -0.75f, 1.3f, 0.2f, Bronze);
}

void PaveBase(Paver& paver, const Land& land, const Base& base, const Pigment& light) {
    constexpr float Pool = 3.4f;
    constexpr float CourseDepth = 1.175f;
    const auto inFountain = [&](Vec2 point) { return Distance(point, base.Fountain) - Base::FountainRadius; };
    const auto inNexusCourt = [&](Vec2 point) { return Distance(point, base.Nexus) - Base::NexusCourtRadius; };

    paver.LayCourt({base.Corner, Base::BankFoot - 55.0f * CourseDepth, Base::BankFoot, {CourseDepth, 1.7f}},
                   [&](Vec2 point) {
                       // The greatest of the distances is negative only where each of them is, so
                       // the court covers the lane and 0.6 m beside it, less the fountain and the
                       // nexus court. Those have courts of their own, and stones would lie on
                       // stones without this.
                       return std::max({land.ToLane(point) - 0.6f, -inFountain(point), -inNexusCourt(point)});
                   });
    paver.LayCourt({base.Nexus, 3.5f, Base::NexusCourtRadius, {1.2f, 1.6f}},
                   [&](Vec2 point) { return -inFountain(point); });
    paver.LayCourt({base.Fountain, Pool, Base::FountainRadius, {1.1f, 1.5f}},
                   [&](Vec2 point) { return -land.ToCliff(point) - 0.4f; });
    paver.CutSteps(base, CourseDepth);

    const Vec3 kerb = PaletteAt(land, base.Nexus).Paving * 0.8f;
    Inlay nexus = paver.InlayAt(base.Nexus);
    nexus.Ring(5.75f, 6.1f, Slate);
    nexus.Ring(5.86f, 5.99f, light, 36, 0.7f);

    Inlay pool = paver.InlayAt(base.Fountain);
    // A dark ring first, then a paler and narrower one in 60 pieces. Each piece covers 5.64 of its
    // 6 degrees, so the dark ring shows through as joints and edges.
    pool.Ring(Base::FountainRadius - 0.5f, Base::FountainRadius + 0.5f, {kerb * 0.7f, kerb}, 60);
    pool.Ring(Base::FountainRadius - 0.42f, Base::FountainRadius + 0.42f, {kerb, kerb}, 60, 0.94f);
    pool.Ring(0.0f, Pool + 0.1f, Slate);
    pool.Ring(Pool - 0.25f, Pool - 0.05f, Bronze);
    pool.Ring(Pool - 0.62f, Pool - 0.48f, light, 24, 0.65f);
    pool.Rosette(8, 0.9f, 2.5f, 0.36f, Bronze);
    pool.Rosette(8, 1.15f, 2.3f, 0.22f, light);
    pool.Ring(0.6f, 0.75f, light);
    pool.Ring(7.58f, 8.32f, Slate);
    pool.Rosette(24, 7.66f, 8.24f, 0.16f, Bronze);
}

void AddFloorLights(Paver& paver, const Land& land) {
    Random random(62);
    for (const Fixture& fixture : land.Plan().Fixtures) {
        // Opened for every fixture, though many kinds paint nothing; Figures passes over those
        // that stay empty.
        Inlay inlay = paver.InlayAt(fixture.At);
        if (fixture.Kind == FixtureKind::Hearth) {
            inlay.Ring(0.0f, 1.7f, Matte(0x44404C));
            inlay.Ring(1.45f, 1.62f, Bronze);
            inlay.Rosette(10, 0.45f, 1.35f, 0.16f, Ember);
            inlay.Ring(0.0f, 0.32f, Ember, 12);
        } else if (fixture.Kind == FixtureKind::VoidWell || fixture.Kind == FixtureKind::DragonPyre) {
            const Pigment& light = fixture.Kind == FixtureKind::VoidWell ? Void : Ember;
            const float towardsMouth = YawOf(-fixture.At);
            for (const float turn : {-110.0f, -65.0f, -25.0f, 10.0f, 50.0f, 100.0f}) {
                // Cracks that run within 70 degrees of the way to the map's centre get 11 steps
                // and the others 6. They begin 1.2 m out and are laid before the disc of 1.9 m
                // below, which hides their starting points.
                inlay.Crack(DirectionOfYaw(towardsMouth + turn) * 1.2f, towardsMouth + turn,
                            std::abs(turn) < 70.0f ? 11 : 6, light, random);
            }
            inlay.Ring(0.0f, 1.9f, Matte(0x241C38), 9);
            inlay.Ring(1.55f, 1.7f, light, 9, 0.85f);
            inlay.Rosette(9, 0.3f, 1.25f, 0.1f, light);
        } else if (fixture.Kind == FixtureKind::Shrine || fixture.Kind == FixtureKind::Turret) {
            const float inner = fixture.Radius() - 0.1f;
            const float rings = fixture.Kind == FixtureKind::Shrine ? 3.0f : 1.0f;
            // The area is what lies over a metre from existing paving, so a turret or shrine on a
            // paved court gets no second layer of stones. The ring starts 0.1 m inside the
            // fixture's radius, which leaves no gap at its foot.
            paver.LayCourt({fixture.At, inner, inner + 0.9f * rings, {0.9f, 1.1f}},
                           [&](Vec2 point) { return 1.0f - ToPaving(land, point); });
        }
    }
}

} // namespace

// The order of the calls is the order of the paint and also of the paver's random draws, so moving
// one changes both what covers what and the shapes of the stones laid after it.
void BakePaving(Job& job) {
    const Land land;
    const Layout& plan = land.Plan();
    Paver paver(land);
    paver.LayCobbles();
    PavePlaza(paver);
    PavePit(paver, plan.BaronPit);
    PavePit(paver, plan.DragonPit);
    PaveBase(paver, land, plan.Blue, BlueLight);
    PaveBase(paver, land, plan.Red, RedLight);
    AddFloorLights(paver, land);

    // Kept out of the paver's figures, so that it has a mesh, a material and a node of its own and
    // is not merged into a square of the map.
    Mesh shopRing;
    Inlay(shopRing, land, plan.Blue.Fountain)
        .Ring(Base::FountainRadius - 0.1f, Base::FountainRadius + 0.1f, BlueLight, 60);
    // Inlay paints with the common inlay material, so it is swapped here. The slot exists only
    // once the ring has laid at least one piece.
    shopRing.Slots.front().Material = Materials::ShopRing;
    std::vector<SceneryNode> nodes = paver.Nodes();
    nodes.push_back({.Name = "BlueFountain_ShopRing", .Body = &shopRing, .CastShadows = false});
    job.Write("Arena/Paving.glb", EncodeGlb(nodes));
}

} // namespace Tarnwick::Bake
