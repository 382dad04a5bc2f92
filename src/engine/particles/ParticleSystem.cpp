/*
 * Simulates particles once a frame and turns the live ones into draw calls. LateUpdate steps the
 * simulation first; Submit then reads the same particles and sends either a mesh for each or one
 * batch of quads. AppearanceOf supplies the size both for drawing and for WorldBounds, so the two
 * have to stay in agreement. Particles are stored in simulation space, and SpacePose leads from
 * there to the world.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Engine {
namespace {

/// How a particle shows at its age.
struct Appearance {
    float Size;
    Color Tint;
    /// For shaders: how far through its life it is, and a number of its own.
    Vec4 Extra;
};

// Lifetime must not be zero, as it divides the age: an Age of 0.5 with a Lifetime of 2 gives a
// life of 0.25. With no ColorOverLife the fade is white, which leaves the particle's own tint as
// it is.
Appearance AppearanceOf(const Particle& particle, const ParticleSettings& settings) {
    const float life = particle.Age / particle.Lifetime;
    const Color fade =
        settings.ColorOverLife ? Evaluate(*settings.ColorOverLife, life, particle.Chance.y) : Colors::White;
    return {particle.Size * settings.SizeOverLife.At(life), particle.Tint * fade, {life, particle.Chance.x, 0, 0}};
}

/// A quad in the world, by its centre and the half edges along u and v.
struct Quad {
    Vec3 Center;
    Vec3 HalfU;
    Vec3 HalfV;
};

// Rotates both half edges within their plane. A quarter turn gives turn = (0, 1), so HalfU becomes
// -halfUp and HalfV becomes halfRight: the top of the picture then points right, which is
// clockwise.
Quad TurnedQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, float clockwise) {
    const Vec2 turn = UnitFromRadians(clockwise);
    return {center, halfRight * turn.x - halfUp * turn.y, halfRight * turn.y + halfUp * turn.x};
}

Quad QuadOf(const Particle& particle, float size, const ParticleSettings& settings, const EmitterPose& space,
            const ViewPose& view) {
    const Vec3 center = space.ToWorldPoint(particle.Position);
    // A flat quad lies in the right-forward plane of the simulation space and ignores the camera.
    // Its edges pass through ToWorldVector, so it returns before the size scaling below.
    if (settings.Look == ParticleLook::Flat) {
        return TurnedQuad(center, space.ToWorldVector(Axis::Right * size * 0.5f),
                          space.ToWorldVector(Axis::Forward * size * 0.5f), particle.Rotation);
    }

    // The remaining looks build their edges from camera axes or normalised directions, which carry
    // no scale, so the scale of the space is multiplied in here.
    size *= space.SizeScale();
    if (settings.Look == ParticleLook::Stretched) {
        const Vec3 velocity = space.ToWorldVector(particle.Velocity + particle.Drift);
        // A particle at rest has no direction to stretch along, so the camera's right stands in.
        // In the same way, view.Up below serves a particle that flies straight along the line of
        // sight.
        const Vec3 backwards = NormalizeOr(-velocity, view.Right);
        const Vec3 across = NormalizeOr(Cross(center - view.Position, backwards), view.Up);
        // Half the stretched length. With size 0.2, LengthScale 2, speed 5 and VelocityScale 0.1
        // the whole quad is 0.4 + 0.5 = 0.9 long and 0.2 wide.
        const Vec3 halfU =
            backwards * (0.5f * (size * settings.LengthScale + Length(velocity) * settings.VelocityScale));
        // Shifting the centre by halfU puts the u = 0 edge on the particle itself, so the quad
        // trails behind it. Rotation plays no part in this look.
        return {center + halfU, halfU, across * size * 0.5f};
    }
    return TurnedQuad(center, view.Right * size * 0.5f, view.Up * size * 0.5f, particle.Rotation);
}

} // namespace

// The simulation is handed the member _settings, since the parameter has been moved from by then.
// This needs _settings to stay declared before _simulation.
ParticleSystem::ParticleSystem(SceneObject& object, ParticleSettings settings, std::shared_ptr<const Material> material)
    : Renderer(object, RendererKind::Particles, EffectStepOrder), _settings(std::move(settings)),
      _simulation(_settings, GetContext().Random) {
    SetMaterial(std::move(material));
    SetCastsShadows(false);
    SetReceivesShadows(false);
}

void ParticleSystem::Play() {
    Object().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) {
        // Each system decides for itself: a paused one only loses its flag and goes on with the
        // cycle it had, while the others are told to start. One call can therefore resume some
        // systems and start others.
        if (!std::exchange(system._paused, false)) {
            system._simulation.StartEmitting();
        }
    });
}

void ParticleSystem::Pause() {
    Object().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::StopEmitting() {
    Object().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) {
        system._simulation.StopEmitting();
        // A paused system would never step again, and its live particles could not finish.
        system._paused = false;
    });
}

void ParticleSystem::Clear() {
    Object().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) { system._simulation.Clear(); });
}

void ParticleSystem::StopAndClear() {
    StopEmitting();
    Clear();
}

// Splits the time into equal steps of at most a thirtieth of a second: 0.05 s makes two steps of
// 0.025 s. Zero or negative time makes no step, so the division is never reached. The pose is read
// once, so all the steps emit from the same place.
void ParticleSystem::Simulate(float seconds) {
    constexpr float LongestStep = 1.0f / 30.0f;
    const int steps = CeilToInt(seconds / LongestStep);
    const EmitterPose pose = Pose();
    for (int step = 0; step < steps; ++step) {
        _simulation.Step(seconds / static_cast<float>(steps), pose);
    }
}

void ParticleSystem::LateUpdate() {
    const float dt = GetTime().DeltaTime();
    // A system that neither emits nor has live particles is left alone, as is one whose scaled
    // time stands still.
    if (dt > 0.0f && !_paused && (_simulation.IsEmitting() || !Particles().empty())) {
        _simulation.Step(dt, Pose());
    }
}

EmitterPose ParticleSystem::Pose() const {
    const Transform& transform = GetTransform();
    // Position and rotation come from the world either way; this choice decides only whether the
    // parents' scale counts.
    const bool inherits = _settings.Scaling == ParticleScaling::Hierarchy;
    return {transform.Position(), transform.Rotation(), inherits ? transform.WorldScale() : transform.LocalScale()};
}

EmitterPose ParticleSystem::SpacePose() const {
    // Local particles follow the object as it moves. The others are already in world space and get
    // the default pose.
    return _settings.Space == ParticleSpace::Local ? Pose() : EmitterPose{};
}

Bounds ParticleSystem::WorldBounds() const {
    const EmitterPose space = SpacePose();
    // Reach is the factor from a particle's size to the radius around it. For plain quads 1 is
    // enough, since the half diagonal of a unit square is about 0.71 at any rotation.
    float reach = 1.0f;
    if (_settings.Look == ParticleLook::Mesh && _mesh) {
        // Measures from the mesh's origin, not its centre, because particles turn about the
        // origin. A box from (-1, 0, -1) to (1, 2, 1) gives the length of (1, 2, 1), about 2.45.
        reach = Length(glm::max(-_mesh->LocalBounds().Min, _mesh->LocalBounds().Max));
    } else if (_settings.Look == ParticleLook::Stretched) {
        reach += _settings.LengthScale;
    }

    Bounds bounds;
    for (const Particle& particle : Particles()) {
        const float radius = AppearanceOf(particle, _settings).Size * reach +
                             Length(particle.Velocity + particle.Drift) * _settings.VelocityScale;
        bounds.Encapsulate(Bounds::FromCenterSize(particle.Position, Vec3(2.0f * radius)));
    }
    // The boxes were gathered in simulation space, so the total is carried to the world once at
    // the end.
    return bounds.Transformed(ComposeMatrix(space.Position, space.Rotation, space.Scale));
}

void ParticleSystem::Submit(DrawCollector& collector) {
    if (Particles().empty()) {
        return;
    }
    // The mesh look without a mesh set draws nothing.
    if (_settings.Look != ParticleLook::Mesh) {
        SubmitQuads(collector);
    } else if (_mesh) {
        SubmitMeshes(collector);
    }
}

void ParticleSystem::SubmitMeshes(DrawCollector& collector) const {
    const EmitterPose space = SpacePose();
    for (const Particle& particle : Particles()) {
        const Appearance appearance = AppearanceOf(particle, _settings);
        // The spin is applied before the rotation of the space, so it turns about that space's own
        // up axis. Rotation is in radians, while AngleAxis is given degrees.
        const Mat4 toWorld = ComposeMatrix(space.ToWorldPoint(particle.Position),
                                           space.Rotation * AngleAxis(Degrees(particle.Rotation), Axis::Up),
                                           space.Scale * appearance.Size);
        collector.AddMesh(*this, *_mesh, toWorld, appearance.Tint);
    }
}

void ParticleSystem::SubmitQuads(DrawCollector& collector) {
    constexpr std::array<Vec2, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    constexpr std::array<std::uint32_t, 6> Triangles{0, 1, 2, 0, 2, 3};

    // Room for a full system at once, so that a busier moment later allocates nothing.
    const std::size_t quads = std::max(Particles().size(), static_cast<std::size_t>(std::max(_settings.Capacity, 0)));
    _vertices.reserve(quads * Corners.size());
    // The index pattern doesn't depend on the particles, so it is kept between frames and only
    // extended. With 60 indices present the loop starts at quad 10, which uses vertices 40 to 43.
    for (auto quad = static_cast<std::uint32_t>(_indices.size() / Triangles.size()); quad < quads; ++quad) {
        for (const std::uint32_t corner : Triangles) {
            _indices.push_back(quad * 4 + corner);
        }
    }

    const EmitterPose space = SpacePose();
    const ViewPose& view = collector.View();
    _vertices.clear();
    for (const Particle& particle : Particles()) {
        const Appearance appearance = AppearanceOf(particle, _settings);
        const Quad quad = QuadOf(particle, appearance.Size, _settings, space, view);
        for (const Vec2 uv : Corners) {
            // Maps a corner from 0..1 to -1..1, the range the half edges need.
            const Vec2 side = uv * 2.0f - 1.0f;
            _vertices.push_back(
                {quad.Center + quad.HalfU * side.x + quad.HalfV * side.y, uv, appearance.Tint, appearance.Extra});
        }
    }
    // Only the indices of live quads are passed, six for each, as the list may be longer. The
    // matrix is the identity because the vertices are already in world space.
    collector.AddGeometry(*this, _vertices, std::span(_indices).first(Particles().size() * Triangles.size()),
                          Mat4(1.0f));
}

} // namespace Tarnwick::Engine
