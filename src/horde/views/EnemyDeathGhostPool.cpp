/*
 * Flings a dark shard from the spot where an enemy died and shrinks it away in about a quarter of
 * a second. Spawn rents a shard from the pool, gives it random motion and paints it; Update then
 * flies the live ones and drops those whose clock has run out. The shards share one mesh and one
 * material, so their theme colours go into the property block of each view.
 */
#include "horde/views/EnemyDeathGhostPool.h"

#include "base/Random.h"
#include "core/ArtBible.h"
#include "core/FrameOrder.h"
#include "core/horde/HordeUtility.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Horde {
namespace {

namespace Props = VFX::ZarnShaderProps;

constexpr Engine::PropertyId RimStrength{"_RimStrength"};
constexpr Engine::PropertyId UnlitArtBlend{"_UnlitArtBlend"};
constexpr float ShardRimStrength = 1.35f;
constexpr float ShardSeconds = 0.26f;
constexpr float Gravity = 28.0f;

/// A lopsided double pyramid with a belt, flat-shaded.
std::shared_ptr<const Engine::Mesh> BuildShardMesh() {
    constexpr Vec3 Top{0.0f, 0.64f, 0.04f};
    constexpr Vec3 Bottom{0.0f, -0.5f, -0.05f};
    constexpr std::array<Vec3, 4> Upper{
        {{0.0f, 0.14f, 0.25f}, {0.23f, 0.10f, 0.02f}, {0.02f, 0.18f, -0.22f}, {-0.22f, 0.08f, -0.02f}}};
    constexpr std::array<Vec3, 4> Lower{
        {{0.05f, -0.18f, 0.17f}, {0.16f, -0.20f, -0.06f}, {-0.04f, -0.16f, -0.18f}, {-0.17f, -0.22f, 0.05f}}};

    Engine::MeshData mesh;
    // Facets share no vertices, which lets each keep its own flat normal. The four sides make 16
    // facets with 48 vertices in all.
    const auto addFacet = [&mesh](Vec3 a, Vec3 b, Vec3 c) {
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        mesh.Positions.insert(mesh.Positions.end(), {a, b, c});
        mesh.Uvs.insert(mesh.Uvs.end(), {{0.5f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
        mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 2});
    };
    for (std::size_t side = 0; side < Upper.size(); ++side) {
        const std::size_t next = (side + 1) % Upper.size();
        addFacet(Top, Upper[side], Upper[next]);
        // The belt between the two rings has four-cornered faces, split here into two triangles.
        // All facets run the same way round as seen from outside, so swapping two corners would
        // turn one inward.
        addFacet(Upper[side], Lower[next], Upper[next]);
        addFacet(Upper[side], Lower[side], Lower[next]);
        addFacet(Lower[side], Bottom, Lower[next]);
    }
    Engine::RecalculateNormals(mesh);
    return std::make_shared<Engine::Mesh>(std::move(mesh), "ProcDeathObsidianShard");
}

std::shared_ptr<const Engine::Material> BuildShardMaterial(Engine::AssetStore& assets) {
    const auto material = VFX::ZarnVfxFactory::CreateMaterial(assets, {}, VFX::QuarnToonInking::StylizedLitShaderName);
    material->SetColor(Props::BaseColor, VFX::ZarnInk::InkDeep);
    material->SetFloat(UnlitArtBlend, 0.75f);
    material->SetFloat(Props::RimPower, 2.4f);
    material->SetFloat(RimStrength, ShardRimStrength);
    material->SetColor(Props::RimColor, Core::ArtBible::ShadowPurple);
    material->SetColor(Props::EmissionColor, Core::ArtBible::ShadowPurple * 0.45f);
    return material;
}

// Sets the same four properties for every theme, so a reused shard keeps none of its last colours.
void Paint(Engine::PropertyBlock& block, const VFX::EnemyThemeColors& theme) {
    block.SetColor(Props::BaseColor, Lerp(VFX::ZarnInk::InkDeep, theme.Core, 0.42f).WithAlpha(1.0f));
    block.SetColor(Props::RimColor, theme.Rim);
    block.SetFloat(RimStrength, ShardRimStrength);
    block.SetColor(Props::EmissionColor, theme.Rim * 0.42f);
}

} // namespace

EnemyDeathGhostPool::EnemyDeathGhostPool(Engine::SceneObject& object)
    : Component(object, Core::FrameOrder::EffectPools), _mesh(BuildShardMesh()),
      _material(BuildShardMaterial(GetAssets())) {
    // The cap starts at 0, and without this call Spawn would refuse every shard.
    SetBudgetMultiplier(1.0f);
}

void EnemyDeathGhostPool::SetBudgetMultiplier(float multiplier) {
    const float fullBudget = GetContext().Platform.IsMobile ? 16.0f : 36.0f;
    // Off mobile, a multiplier of 1.5 gives 54, cut to 40, the size given to the pool; on mobile,
    // 0.25 gives 4, raised to 8. Lowering the cap leaves live shards to finish, and Spawn refuses
    // new ones until the count is below it.
    _maxActive = Clamp(RoundToInt(fullBudget * multiplier), 8, 40);
}

void EnemyDeathGhostPool::Spawn(Vec3 position, Vec2 launchDirection, float visualScale, Core::EnemyVfxTheme theme) {
    if (_shards.Count() >= _maxActive) {
        return;
    }
    DeathGhost& shard = _shards.Rent([this] {
        return DeathGhost{.View = &VFX::ZarnVfxFactory::CreateMeshView(Object(), "DeathLaunchShard", _mesh, _material)};
    });

    Random& random = GetContext().Random;
    // The x axis stands in when the launch direction is too short to point anywhere.
    const Vec2 outwards = Core::DirectionOr(launchDirection, 0.001f, {1.0f, 0.0f}) * random.Range(11.5f, 18.0f);
    // The whole record is replaced so that no motion or clock time of an earlier flight survives.
    // The view has to be carried over, since it is the part being reused.
    shard = {.View = shard.View,
             .Pos = position + Axis::Up * 0.5f,
             .Vel = ToWorld(outwards, random.Range(5.5f, 8.8f)),
             .Spin = {random.Range(-480.0f, 480.0f), random.Range(-540.0f, 540.0f), random.Range(-480.0f, 480.0f)},
             .BaseScale = Clamp(visualScale * 0.42f, 0.28f, 0.96f),
             .GroundY = position.y,
             .Clock = {.Duration = ShardSeconds}};

    Engine::Transform& transform = shard.View->GetTransform();
    transform.SetPositionAndRotation(position + Axis::Up * 0.45f, random.Rotation());
    transform.SetLocalScale(Vec3{0.78f, 1.35f, 0.78f} * shard.BaseScale);
    Paint(shard.View->Properties(), VFX::EnemyVfxThemePalette::Get(theme));
}

void EnemyDeathGhostPool::Update() {
    if (const float dt = GetTime().DeltaTime(); dt > 0.0f) {
        _shards.KeepIf([dt](DeathGhost& shard) { return shard.Fly(dt); });
    }
}

void EnemyDeathGhostPool::DeathGhost::SetShown(bool shown) const {
    View->Object().SetActive(shown);
}

bool EnemyDeathGhostPool::DeathGhost::Fly(float dt) {
    const bool lasts = Clock.Advance(dt);
    Vel.y -= Gravity * dt;
    Pos += Vel * dt;
    // A long frame can carry a shard too low: one step of 0.26 s from an upward speed of 5.5 ends
    // about 0.04 above the ground, and is lifted to 0.2.
    Pos.y = std::max(Pos.y, GroundY + 0.2f);

    Engine::Transform& transform = View->GetTransform();
    transform.SetPositionAndRotation(Pos, transform.Rotation() * Euler(Spin * dt));
    // Squaring the progress makes the shard shrink slowly at first, with three quarters of its
    // size left at half time. The floor of 0.01 keeps the scale from reaching zero.
    transform.SetLocalScale(std::max(BaseScale * (1.0f - Square(Clock.Progress())), 0.01f));
    return lasts;
}

} // namespace Tarnwick::Horde
