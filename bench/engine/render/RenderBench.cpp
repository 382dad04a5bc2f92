/*
 * Builds a crowded arena and measures two stages of rendering it: planning the draws alone, and
 * whole frames with the graphics calls. The scene's constructor spawns camera, sun,
 * post-processing, scenery, enemies and pickups into a test runtime, and both benchmarks read the
 * render world that results. Meshes and materials are shared or kept apart on purpose-built
 * patterns, so that batching meets both cases. Random places come from a fixed seed, which makes
 * the scene the same each time.
 */
#include "base/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/frame/DrawPlan.h"
#include "support/AllocationCounter.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

constexpr int EnemyCount = 180;
constexpr int EnemyKinds = 12;
constexpr int BonesPerEnemy = 24;
constexpr int PickupCount = 320;
constexpr int ChunksPerSide = 20;
constexpr float ChunkSize = 12.0f;
// A single bit of the layer mask. The extra pass in the constructor and the enemies both use it,
// and must agree for the enemies to be in that pass.
constexpr std::uint32_t InkLayer = 256;

/// A busy moment from the play camera, at the high preset. The meshes are tiny: this measures us, not the device.
class CrowdedArena {
public:
    explicit CrowdedArena(bool draws)
        : Game({.Assets = Testing::AssetSource::Game, .Draws = draws, .Size = {320, 180}}) {
        Eye.FieldOfView = 38.0f;
        const Quat aim = Euler(56.0f, 15.0f, 0.0f);
        // Turning the offset by the same rotation as the camera puts it 26.5 back along its own
        // line of sight, with the origin straight ahead.
        Eye.GetTransform().SetPositionAndRotation(aim * Vec3(0.0f, 0.0f, -26.5f), aim);
        Game.Spawn<Light>().GetTransform().SetRotation(Euler(50.0f, -28.0f, 0.0f));
        Game.Spawn<PostProcessVolume>().Profile.BloomIntensity = 0.4f;
        World.Settings.ExtraPasses.push_back({PropertyId("QuarnToonInk"), InkLayer});
        // Together these add 1580 renderers: 400 chunks, 180 enemies with two quads each, and 320
        // pickups with two renderers each.
        AddScenery();
        AddEnemies();
        AddPickups();
    }

    // Must stay the first member: the world, the camera and the quad mesh below are all
    // initialised from it, in the order of declaration.
    Testing::TestRuntime Game;
    RenderWorld& World = Game.GetContext().Render;
    Camera& Eye = Game.Spawn<Camera>();

private:
    std::shared_ptr<Material> Toon() const { return Material::Create(Game.GetAssets(), "Tarnwick/StylizedLit"); }

    std::shared_ptr<Material> Effect(BlendMode blend, int queue) const {
        auto material = Material::Create(Game.GetAssets(), EngineShaders::ParticleUnlit);
        material->SetBlend(blend);
        material->SetQueue(queue);
        return material;
    }

    Vec3 SpotInView() { return {_random.Range(-13.0f, 13.0f), 0.0f, _random.Range(-6.0f, 11.0f)}; }

    // Returns the new renderer so that the caller can go on to set its materials, scale or
    // properties.
    MeshRenderer& Place(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, Vec3 position) {
        auto& renderer = Game.Spawn<MeshRenderer>(std::move(mesh), std::move(material));
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    /// Every chunk has a mesh of its own, with ground and props.
    void AddScenery() {
        const MaterialList materials{Toon(), Toon()};
        MeshData chunk = BuildPrimitive(Primitive::Cube);
        // Splits the cube's 36 indices into two halves of 18, one for each of the two materials.
        chunk.SubMeshes = {{{{0, 18}}}, {{{18, 18}}}};
        for (int index = 0; index < ChunksPerSide * ChunksPerSide; ++index) {
            // Cells run from -10 to 9 on both axes, so the chunks are placed from -120 to 108.
            const Vec2 cell = IVec2(index % ChunksPerSide, index / ChunksPerSide) - ChunksPerSide / 2;
            MeshRenderer& renderer = Place(std::make_shared<Mesh>(chunk), nullptr, ToWorld(cell * ChunkSize));
            renderer.SetMaterials(materials);
            renderer.GetTransform().SetLocalScale({ChunkSize, 6.0f, ChunkSize});
        }
    }

    /// Each has a contact shadow and a health bar, and every other one a tint of its own.
    void AddEnemies() {
        MeshData body = BuildPrimitive(Primitive::Cube);
        body.BindPoses.assign(BonesPerEnemy, Mat4(1.0f));
        // Four weights of 0.25 add up to one, so each vertex blends four joints evenly.
        body.Weights.assign(body.Positions.size(), Vec4(0.25f));
        for (std::size_t vertex = 0; vertex < body.Positions.size(); ++vertex) {
            // The first joint goes through the bones in turn, and the modulo keeps it below the 24
            // that exist.
            body.Joints.push_back({static_cast<std::uint16_t>(vertex % BonesPerEnemy), 0, 1, 2});
        }
        std::array<std::shared_ptr<Mesh>, EnemyKinds> kinds;
        // The kinds have equal content but separate meshes, so only the 15 enemies of one kind
        // share a mesh.
        std::ranges::generate(kinds, [&body] { return std::make_shared<Mesh>(body); });
        const auto skin = Toon();
        const auto disc = Effect(BlendMode::Alpha, 2935);
        const auto bar = Effect(BlendMode::Alpha, 3025);

        for (int index = 0; index < EnemyCount; ++index) {
            const Vec3 spot = SpotInView();
            auto& enemy = Game.Spawn<SkinnedMeshRenderer>(kinds[index % EnemyKinds]);
            SkinnedMeshRenderer::BoneList bones(BonesPerEnemy);
            // The bones are children of the enemy's object, so they come along when it is
            // positioned below.
            std::ranges::generate(bones, [&enemy] { return &enemy.Object().CreateChild("Bone"); });
            enemy.SetBones(std::move(bones));
            enemy.SetMaterial(skin);
            enemy.SetLayerMask(InkLayer);
            enemy.GetTransform().SetPosition(spot);
            // Whole rounds of twelve alternate: enemies 0 to 11 are tinted, 12 to 23 are not,
            // which gives 96 tinted and 84 plain. Since the number of kinds is even, testing
            // `index % 2` instead would tint all of one kind and none of the next, and no mesh
            // would have both.
            if (index / EnemyKinds % 2 == 0) {
                enemy.Properties().SetColor(PropertyId("_RimColor"), {_random.NextFloat(), 0.5f, 0.2f});
                enemy.Properties().SetColor(PropertyId("_EmissionColor"), {0.2f, 0.1f, 0.3f});
                enemy.Properties().SetFloat(PropertyId("_HitFlash"), 1.0f);
            }
            for (const auto& material : {disc, bar}) {
                // Each quad has a colour of its own, but all discs share one material and all bars
                // another. Their queues, 2935 and 3025, lie on either side of the pickups' 3000.
                Place(_quad, material, spot).Properties().SetColor(BaseColorId, {_random.NextFloat(), 0.5f, 0.2f});
            }
        }
    }

    void AddPickups() {
        const std::array solids{Toon(), Toon()};
        const std::array glows{Effect(BlendMode::Additive, 3000), Effect(BlendMode::Additive, 3000)};
        for (int index = 0; index < PickupCount; ++index) {
            const Vec3 spot = SpotInView();
            // Neighbouring pickups differ in material, so draws in the order of spawning would
            // change material each time, while sorted ones fall into groups of 160.
            Place(PrimitiveMesh(Game.GetAssets(), Primitive::Cube), solids[index % 2], spot);
            Place(_quad, glows[index % 2], spot);
        }
    }

    // The enemies and then the pickups draw from this one sequence, so a change to the number or
    // order of draws moves everything placed after it.
    Random _random{1};
    std::shared_ptr<const Mesh> _quad = PrimitiveMesh(Game.GetAssets(), Primitive::Quad);
};

/// Culling, skinning, sorting and batching for all passes.
void RenderPlanCrowdedArena(benchmark::State& state) {
    const CrowdedArena arena(false);
    const Material errorMaterial(nullptr);
    DrawPlan plan(errorMaterial);
    // 19 degrees is half the camera's field of view of 38, and the two must change together. The
    // half height is tan 19°, about 0.34, and the aspect widens it to the half width.
    const View view{.Pose = arena.Eye.Pose(), .HalfSize = Vec2(arena.Eye.Aspect(), 1.0f) * std::tan(Radians(19.0f))};
    const auto build = [&] {
        // Fitting the sun's shadows to the view is part of what is timed.
        plan.Build(arena.World, view, SunShadows::Fit(view, arena.World.Settings.Shadows, arena.World.Sun()));
    };
    // One build before the counter starts keeps the plan's first-time allocations out of the
    // result.
    build();
    const Bench::AllocationCounter allocations;
    for (auto _ : state) {
        build();
    }
    allocations.Report(state);
}
BENCHMARK(RenderPlanCrowdedArena)->Unit(benchmark::kMicrosecond);

/// The same with every graphics call. A software driver does its vertex work on this thread: with Mesa, set
/// GALLIUM_NOOP=1 to leave that out.
void RenderSubmitCrowdedArena(benchmark::State& state) {
    CrowdedArena arena(true);
    // The first frames run untimed, so that work done only at the start does not count.
    arena.Game.RunFrames(3);
    const Bench::AllocationCounter allocations;
    for (auto _ : state) {
        arena.Game.RunFrames();
    }
    allocations.Report(state);
    // The figure left by the last frame, not a sum over the iterations.
    state.counters["drawCalls"] = arena.World.Stats.DrawCalls;
}
BENCHMARK(RenderSubmitCrowdedArena)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Tarnwick::Engine
