/*
 * Lends a fixed set of world-space bars to the enemies that qualify, afresh in each sync and in
 * list order, so a bar slot has no identity of its own. What must outlast a frame, the band that
 * trails damage, is kept apart in a list keyed by enemy id. SyncAll picks the enemies, Draw places
 * a bar and writes its shader values, and DrainFill moves the band along. The tick that SyncAll
 * raises dates those entries, so that the ones of vanished enemies can be swept out.
 */
#include "horde/views/EnemyHealthBarPool.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "vfx/combat/ZarnVfxFactory.h"

#include <fmt/core.h>

namespace Tarnwick::Horde {
namespace {

using Engine::PropertyId;

constexpr std::string_view WorldBarMaterialPath = "UI/Phase7C/Mat_WorldHealthBar";
constexpr std::string_view WorldBarShaderName = "Tarnwick/WorldHealthBar";
constexpr PropertyId Fill{"_Fill"};
constexpr PropertyId DrainFillId{"_DrainFill"};
constexpr PropertyId ShieldFill{"_ShieldFill"};
constexpr PropertyId SegmentCount{"_SegmentCount"};
constexpr PropertyId IsElite{"_IsElite"};
constexpr PropertyId HpColor{"_HpColor"};
constexpr PropertyId ShieldColor{"_ShieldColor"};
constexpr PropertyId BorderColor{"_BorderColor"};

constexpr Vec3 BarSize{1.82f, 0.27f, 1.0f};
constexpr Color ShieldCyanColor{0.74f, 0.94f, 1.0f, 0.96f};

struct BarStyle {
    Vec3 Scale;
    float HeightFactor;
    Color Hp;
    Color Border;
};
constexpr BarStyle StandardBar{{1.0f, 1.0f, 1.0f}, 1.02f, {0.86f, 0.17f, 0.22f}, {0.54f, 0.44f, 0.26f}};
constexpr BarStyle EliteBar{{1.16f, 1.14f, 1.0f}, 1.24f, {0.94f, 0.22f, 0.26f}, {0.95f, 0.78f, 0.4f}};

// The two small kinds named last earn a bar once they are hurt: with 200 MaxHp that is below 198.
// A kind that isn't listed needs to be elite.
bool IsWorthTracking(const Core::EnemySimAgent& agent) {
    if (!agent.Alive || agent.Def.IsBossTier()) {
        return false;
    }
    using enum Core::EnemyArchetypeId;
    switch (agent.Def.Id) {
    case SiegeCannon:
    case QuarnGolem:
    case BrokkaSplitter:
    case ToxicWobbrel:
    case SuperMinionMecha:
    case RedKelmorrow: return true;
    case VoidSkitterer:
    case SkelvarWolf: return agent.IsElite() || agent.Hp < 0.99f * agent.MaxHp;
    default: return agent.IsElite();
    }
}

/// The authored bar material, or one of our own on the bar shader.
std::shared_ptr<const Engine::Material> CreateBarMaterial(Engine::AssetStore& assets) {
    if (const auto authored = assets.Load<Engine::Material>(WorldBarMaterialPath)) {
        return authored->Clone();
    }
    auto material = VFX::ZarnVfxFactory::CreateMaterial(assets, {}, WorldBarShaderName);
    material->SetName("WorldHealthBar_RuntimeFallback");
    return material;
}

} // namespace

// The bars share one material, so what differs between them goes through each renderer's property
// block. The root takes the position and the style's scale, while the quad below it keeps BarSize:
// an elite bar comes out 1.16 * 1.82, about 2.11 wide.
EnemyHealthBarPool::EnemyHealthBarPool(Engine::SceneObject& parent, const Battlefield& field)
    : _context(parent.GetScene().GetContext()), _field(field) {
    const auto material = CreateBarMaterial(_context.Assets);
    const auto quad = Engine::PrimitiveMesh(_context.Assets, Engine::Primitive::Quad);
    for (std::size_t index = 0; index < MaxBars; ++index) {
        Engine::SceneObject& root = parent.CreateChild(fmt::format("EnemyHpBar_{}", index));
        _bars[index] = &VFX::ZarnVfxFactory::CreateMeshView(root, "BarQuad", quad, material);
        _bars[index]->GetTransform().SetLocalScale(BarSize);
    }
    // Entries outlive their bars until the next sweep, so there is room for 112 of them and not
    // just 28.
    _drains.reserve(4 * MaxBars);
    HideAll();
}

void EnemyHealthBarPool::SyncAll(Core::EnemyList agents) {
    ++_syncTick;
    std::size_t used = 0;
    for (const Core::EnemySimAgent* agent : agents) {
        // The cheap tests come first, so visibility is asked just for enemies that could still get
        // a bar. Once 28 are in use, later enemies in the list go without.
        if (used < MaxBars && IsWorthTracking(*agent) && _field.IsVisible(agent->Position, agent->RevealRemaining)) {
            Draw(*_bars[used++], *agent);
        }
    }
    ShowFirst(used);

    constexpr int SyncsBetweenSweeps = 64;
    constexpr int SyncsUntilStale = 30;
    // Sweeps fall on multiples of 64. An entry last drawn at tick 30 is 34 syncs old at tick 64
    // and goes; one from tick 40 is 24 old and stays until a later sweep.
    if (_syncTick % SyncsBetweenSweeps == 0) {
        std::erase_if(_drains,
                      [this](const DrainState& drain) { return _syncTick - drain.LastFrameSeen > SyncsUntilStale; });
    }
}

void EnemyHealthBarPool::HideAll() {
    ShowFirst(0);
    _drains.clear();
}

void EnemyHealthBarPool::Draw(Engine::MeshRenderer& bar, const Core::EnemySimAgent& agent) {
    const BarStyle& style = agent.IsElite() ? EliteBar : StandardBar;
    // A height of 0.5 or less is replaced by 1.8, which puts a standard bar 1.02 * 1.8 + 0.56,
    // about 2.4, above the ground.
    const float bodyHeight = agent.Def.TargetVisualHeight > 0.5f ? agent.Def.TargetVisualHeight : 1.8f;
    const Engine::Camera* camera = _context.Render.MainCamera();
    Engine::Transform& root = bar.Object().Parent()->GetTransform();
    root.SetPositionAndRotation(_field.AboveGround(agent.Position, style.HeightFactor * bodyHeight + 0.56f),
                                camera != nullptr ? camera->GetTransform().Rotation() : Euler(56.0f, 15.0f, 0.0f));
    root.SetLocalScale(style.Scale);

    // A shield shortens the health fill instead of making the bar longer.
    const float shield = std::max(agent.Shield, 0.0f);
    // With MaxHp 100, Hp 80 and a shield of 50 the total is 130, so health fills 0.615 and the
    // shield 0.385. The 1.0 keeps the divisor above zero.
    const float total = std::max({agent.MaxHp, 1.0f, agent.Hp + shield});
    const float hpFrac = Clamp01(agent.Hp / total);

    Engine::PropertyBlock& block = bar.Properties();
    block.SetFloat(Fill, hpFrac);
    block.SetFloat(DrainFillId, DrainFill(agent.Id, hpFrac));
    block.SetFloat(ShieldFill, shield > 1.0f ? Clamp01(shield / total) : 0.0f);
    // One segment stands for 100 points up to a total of 1100 and for 250 beyond: 800 and 2000
    // both give 8. A total of 5000 would give 20 and is held at 14.
    block.SetFloat(SegmentCount, Clamp(total / (total > 1100.0f ? 250.0f : 100.0f), 2.0f, 14.0f));
    block.SetFloat(IsElite, agent.IsElite() ? 1.0f : 0.0f);
    block.SetColor(HpColor, style.Hp);
    block.SetColor(ShieldColor, ShieldCyanColor);
    block.SetColor(BorderColor, style.Border);
}

float EnemyHealthBarPool::DrainFill(int enemyId, float hpFrac) {
    auto drain = std::ranges::find(_drains, enemyId, &DrainState::EnemyId);
    if (drain == _drains.end()) {
        // A new entry starts from zeros, so Follow takes its healing branch and sets the band
        // level with the health, with no false trail.
        drain = _drains.insert(drain, {.EnemyId = enemyId});
    }
    // Unscaled time keeps the band moving when the game's time is slowed or stopped.
    drain->Follow(hpFrac, _context.Time.UnscaledDeltaTime());
    drain->LastFrameSeen = _syncTick;
    return std::max(hpFrac, drain->DrainFrac);
}

// A fall from 0.8 to 0.5 leaves the band at 0.8 for 0.14 s, after which it takes about 0.46 s to
// reach 0.5. A new hit restarts the hold; a loss of 0.008 or less in one sync does not.
void EnemyHealthBarPool::DrainState::Follow(float hpFrac, float dt) {
    constexpr float SmallestFreshDamage = 0.008f;
    constexpr float HoldSeconds = 0.14f;
    constexpr float DrainPerSecond = 0.65f;

    if (hpFrac < LastHpFrac - SmallestFreshDamage) {
        HoldTimer = HoldSeconds;
        // A band still draining from an earlier hit stays where it is if that is higher than the
        // last health.
        DrainFrac = std::max(DrainFrac, LastHpFrac);
    } else if (hpFrac >= DrainFrac) {
        DrainFrac = hpFrac;
    } else if (HoldTimer > 0.0f) {
        HoldTimer = std::max(0.0f, HoldTimer - dt);
    } else {
        DrainFrac = MoveTowards(DrainFrac, hpFrac, DrainPerSecond * dt);
    }
    // This has to come last, since the test for fresh damage needs the value of the sync before.
    LastHpFrac = hpFrac;
}

void EnemyHealthBarPool::ShowFirst(std::size_t count) const {
    for (std::size_t index = 0; index < MaxBars; ++index) {
        _bars[index]->Object().Parent()->SetActive(index < count);
    }
}

} // namespace Tarnwick::Horde
