/*
 * Builds the basic shapes in code as positions, normals, texture coordinates and triangle indices.
 * Flat faces come from `AddFace`; round shapes are outlines that `AddRevolution` sweeps about the
 * y axis, with `RoundProfile` giving those of the sphere and the capsule. The helpers append to
 * the mesh they are given, so one shape can be made of several parts.
 */
#include "engine/render/Primitives.h"

namespace Tarnwick::Engine {

namespace {

constexpr float Radius = 0.5f;
constexpr int Segments = 24;
constexpr int RingsPerQuarter = 8;

/// A point on the outline of a shape that is turned about the y axis; x is the distance from that axis.
struct ProfilePoint {
    Vec2 Position;
    Vec2 Normal;
    float V;
};

/// `low` and `high` are the left corners, seen from the front; each is followed by the right one.
void AddQuadIndices(MeshData& mesh, std::uint32_t low, std::uint32_t high) {
    // Both triangles run clockwise seen from the front: up the left side, across the top and back.
    mesh.Indices.insert(mesh.Indices.end(), {low, high, high + 1, low, high + 1, low + 1});
}

void AddFace(MeshData& mesh, Vec3 center, Vec3 normal) {
    // `up` must not be parallel to the normal, or the cross product would vanish; faces along y
    // therefore take the forward axis.
    const Vec3 up = normal.y == 0.0f ? Axis::Up : Axis::Forward;
    const Vec3 right = Cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Vec2 uv : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f)}) {
        mesh.Positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.Normals.push_back(normal);
        mesh.Uvs.push_back(uv);
    }
    AddQuadIndices(mesh, first, first + 2);
}

/// The profile runs from the bottom up.
void AddRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    for (const ProfilePoint& point : profile) {
        // The seam is stored twice, with u at 0 and at 1, so a ring has 25 vertices for 24
        // segments.
        for (int segment = 0; segment <= Segments; ++segment) {
            if (&point != profile.data() && segment < Segments) {
                const auto vertex = static_cast<std::uint32_t>(mesh.Positions.size());
                // Joins this ring to the previous one, 25 vertices back. The right-hand corner,
                // `vertex + 1`, is only pushed in the next step, which is why the last segment
                // adds no quad.
                AddQuadIndices(mesh, vertex - (Segments + 1), vertex);
            }
            const float u = static_cast<float>(segment) / Segments;
            const Vec2 outward = UnitFromRadians(TwoPi * u);
            mesh.Positions.push_back(ToWorld(outward * point.Position.x, point.Position.y));
            mesh.Normals.push_back(ToWorld(outward * point.Normal.x, point.Normal.y));
            mesh.Uvs.emplace_back(u, point.V);
        }
    }
}

/// A sphere whose halves are each moved `gap` away from the middle.
std::vector<ProfilePoint> RoundProfile(float gap) {
    std::vector<ProfilePoint> profile;
    const auto add = [&](int ring, float shift) {
        const float latitude = 0.5f * Pi * static_cast<float>(ring) / RingsPerQuarter;
        const Vec2 normal = UnitFromRadians(latitude);
        // v follows the length of the outline, so the texture is not stretched along it. For the
        // capsule that length is about 2.57, which puts the ends of the straight wall at v 0.31
        // and 0.69.
        const float v = 0.5f + (latitude * Radius + shift) / (Pi * Radius + 2.0f * gap);
        profile.push_back({normal * Radius + Vec2(0.0f, shift), normal, v});
    };
    for (int ring = -RingsPerQuarter; ring <= 0; ++ring) {
        add(ring, -gap);
    }
    // With a gap the equator appears twice, and the quads between the two rings form the wall.
    // Without one the second copy would only add quads of no height.
    for (int ring = gap > 0.0f ? 0 : 1; ring <= RingsPerQuarter; ++ring) {
        add(ring, gap);
    }
    return profile;
}

} // namespace

MeshData BuildPrimitive(Primitive primitive) {
    MeshData mesh;
    switch (primitive) {
    case Primitive::Quad: AddFace(mesh, {}, -Axis::Forward); break;
    case Primitive::Cube:
        for (const Vec3 axis : {Axis::Right, Axis::Up, Axis::Forward}) {
            AddFace(mesh, axis * 0.5f, axis);
            AddFace(mesh, axis * -0.5f, -axis);
        }
        break;
    case Primitive::Sphere: AddRevolution(mesh, RoundProfile(0.0f)); break;
    case Primitive::Cylinder:
        // Caps and wall are swept separately because their normals differ at the rim; shared
        // vertices would shade the edge as if it were round.
        AddRevolution(mesh, {{{0.0f, -1.0f}, {0.0f, -1.0f}, 0.0f}, {{Radius, -1.0f}, {0.0f, -1.0f}, 0.0f}});
        AddRevolution(mesh, {{{Radius, -1.0f}, {1.0f, 0.0f}, 0.0f}, {{Radius, 1.0f}, {1.0f, 0.0f}, 1.0f}});
        AddRevolution(mesh, {{{Radius, 1.0f}, {0.0f, 1.0f}, 1.0f}, {{0.0f, 1.0f}, {0.0f, 1.0f}, 1.0f}});
        break;
    case Primitive::Capsule: AddRevolution(mesh, RoundProfile(Radius)); break;
    }
    return mesh;
}

} // namespace Tarnwick::Engine
