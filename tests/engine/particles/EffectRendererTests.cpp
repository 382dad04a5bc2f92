/*
 * Spawns particle systems, trails and lines in a test runtime, lets time pass and checks the
 * geometry they submit. Draw hands a renderer to a fresh Recorder, which merges the corners of its
 * triangles into one box. An empty box therefore means that no triangle arrived.
 */
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

/// A camera ten metres south of the origin that keeps the triangles it is handed.
struct Recorder final : DrawCollector {
    ViewPose Pose{.Position = {0, 0, -10}};
    Bounds Drawn;

    const ViewPose& View() const override { return Pose; }
    bool Sees(const Bounds&) const override { return true; }
    void AddMesh(const Renderer&, const Mesh&, const Mat4&, Color) override {}
    void AddSkinnedMesh(const SkinnedMeshRenderer&) override {}
    // The matrix is ignored, so the box is in the space the vertices arrive in. Going by index
    // leaves out vertices that no triangle uses.
    void AddGeometry(const Renderer&, std::span<const StreamVertex> vertices, std::span<const std::uint32_t> indices,
                     const Mat4&) override {
        for (const std::uint32_t index : indices) {
            EXPECT_TRUE(IsFinite(vertices[index].Position));
            Drawn.Encapsulate(vertices[index].Position);
        }
    }
};

Bounds Draw(Renderer& renderer) {
    Recorder recorder;
    renderer.Submit(recorder);
    return recorder.Drawn;
}

TEST(ParticleSystem, PlaysATemplateWithItsChildrenAndFreezesWithTime) {
    Testing::TestRuntime runtime;
    runtime.WriteAsset("Puff.json", R"({"Components": [{"Type": "ParticleSystem"}], "Children": [
        {"Name": "Dust", "Components": [{"Type": "ParticleSystem", "Bursts": [[0, 5]], "StartLifetime": 0.2}]}]})");
    SceneObject& puff = *runtime.GetScene().Instantiate("Puff");
    const auto& dust = *puff.FindChild("Dust")->GetComponent<ParticleSystem>();

    // The parent has no bursts of its own, so the five particles show that Play reaches the child.
    puff.GetComponent<ParticleSystem>()->Play();
    runtime.RunFrames();
    runtime.GetTime().SetTimeScale(0.0f);
    // Five lifetimes of 0.2 s pass, but at time scale 0 no particle may age.
    runtime.RunSeconds(1.0f);
    EXPECT_EQ(dust.ParticleCount(), 5);

    runtime.GetTime().SetTimeScale(1.0f);
    runtime.RunSeconds(0.3f);
    EXPECT_EQ(dust.ParticleCount(), 0);
}

TEST(ParticleSystem, EachLookCoversTheExpectedBox) {
    const std::tuple<ParticleLook, Vec3, Vec3> cases[]{
        {ParticleLook::Billboard, {-1, -1, 0}, {1, 1, 0}},
        {ParticleLook::Flat, {-1, 0, -1}, {1, 0, 1}},
        {ParticleLook::Stretched, {-5, -1, 0}, {0, 1, 0}},
    };
    Testing::TestRuntime runtime;
    for (const auto& [look, min, max] : cases) {
        auto& system = runtime.Spawn<ParticleSystem>(ParticleSettings{.Look = look, .VelocityScale = 0.1f});
        // No step runs before drawing, so the particle is still at the origin and its size of 2
        // reaches 1 to each side. The stretched look trails behind the motion instead, back to x =
        // -5.
        system.Emit({.Velocity = {10, 0, 0}, .Size = 2.0f});
        EXPECT_THAT(Draw(system).Min, Near(min));
        EXPECT_THAT(Draw(system).Max, Near(max));
    }
}

TEST(TrailRenderer, SpansItsDurationAndShrinksAwayOnceLetGo) {
    Testing::TestRuntime runtime;
    auto& trail = runtime.Spawn<TrailRenderer>();
    trail.SetDuration(0.5f);
    trail.SetMinVertexDistance(0.35f);
    for (int frame = 1; frame <= 60; ++frame) {
        trail.GetTransform().SetPosition({static_cast<float>(frame) * 0.1f, 0, 0});
        runtime.RunFrames();
    }
    // The last half second spans 30 frames of 0.1 m, so the tail lies at 6 - 3 = 3.
    EXPECT_THAT(trail.Path().front(), Near(Vec3{6, 0, 0}));
    EXPECT_THAT(trail.Path().back(), Near(Vec3{3, 0, 0}, 1e-3f));

    trail.SetEmitting(false);
    runtime.RunSeconds(0.6f);
    EXPECT_TRUE(Draw(trail).IsEmpty());
}

TEST(LineRenderer, KeepsItsWidthUnderScaleAndSurvivesDegeneratePaths) {
    Testing::TestRuntime runtime;
    auto& line = runtime.Spawn<LineRenderer>(nullptr, LineRenderer::Space::Local);
    line.GetTransform().SetLocalScale(3.0f);
    line.Style() = {.CapVertices = 3, .CornerVertices = 4};
    line.Points() = {{-1, 0, 0}, {1, 0, 0}};
    // The scale moves the end from x = 1 to 3, but the half width stays 0.5, both in the cap and
    // at the sides.
    EXPECT_THAT(Draw(line).Max, Near(Vec3{3.5f, 0.5f, 0}));

    line.Points() = {{1, 0, 0}, {1, 0, 0}};
    EXPECT_TRUE(Draw(line).IsEmpty());
    // The path runs along the line of sight and folds straight back; Recorder also checks that its
    // vertices are finite.
    line.Points() = {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}};
    EXPECT_FALSE(Draw(line).IsEmpty());
}

} // namespace
} // namespace Tarnwick::Engine
