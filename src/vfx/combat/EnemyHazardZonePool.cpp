/*
 * Mirrors a list of hazard zones as quads on the ground, matched by zone id. SyncZones does all
 * the work: it drops the views whose zone has left the list, finds or rents a view for each zone,
 * hides those in fog and draws the rest. Fades come from the zone's own remaining time, so a view
 * stores nothing but its id and a bubble timer. The quads share one material and differ by
 * property block, and the bubbles of all zones share one particle system.
 */
#include "vfx/combat/EnemyHazardZonePool.h"

#include "core/world/ArenaMapData.h"
#include "core/world/QuarnFogOfWar.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/ZarnInk.h"

namespace Tarnwick::VFX {
namespace {

using namespace Engine;
using namespace ZarnVfxFactory;
using Core::ActiveHazardZone;
namespace Props = ZarnShaderProps;

// The quad is 9% wider than the zone, which leaves room for a glow outside the edge. Paint divides
// it out again: at radius 3 the quad is 6.54 wide, and 2 / 2.18 of its half-width of 3.27 is 3,
// the true edge of the danger.
constexpr float QuadPerRadius = 2.18f;
/// So that neighbouring pools do not look alike.
constexpr float YawPerZone = 41.0f;

// Negative gravity makes the bubbles rise while they shrink. Their queue, 2978, puts them over the
// pools at 2970.
ParticleSystem& CreateBubbles(SceneObject& parent, AssetStore& assets) {
    auto material = CreateParticleMaterial(assets, BuildGlowTexture(48), BlendMode::Additive,
                                           ZarnInk::Hdr(Colors::White, 2.4f), EffectQueue::HazardBubbles);
    return CreateEmitter(parent, "HazardBubblesPs", std::move(material),
                         {.MaxParticles = 160, .SizeStart = 0.7f, .SizeEnd = 0.05f, .Gravity = -0.18f, .Drag = 1.2f});
}

void Paint(PropertyBlock& block, const EnemyThemeColors& colors, float alpha) {
    block.SetColor(Props::CoreColor, colors.Core);
    block.SetColor(Props::EdgeColor, colors.Rim);
    block.SetColor(Props::SecondaryColor, colors.Secondary);
    block.SetFloat(Props::EdgeIntensity, 3.8f);
    block.SetFloat(Props::EdgeRadius, 2.0f / QuadPerRadius);
    block.SetFloat(Props::RingRadius, 0.84f);
    block.SetFloat(Props::RuneIntensity, 0.65f);
    block.SetFloat(Props::SwirlSpeed, 1.15f);
    block.SetFloat(Props::Alpha, alpha);
    // For the plain shader, should the effect shader be missing.
    block.SetColor(Props::BaseColor, colors.Rim.WithAlpha(0.4f * alpha));
}

} // namespace

EnemyHazardZonePool::EnemyHazardZonePool(SceneObject& object)
    : Component(object), _material(CreateMaterial(GetAssets(), Props::MatVoid, Props::ShaderVoid)),
      _bubbles(CreateBubbles(object, GetAssets())) {
    _material->SetBlend(BlendMode::Alpha);
    _material->SetQueue(EffectQueue::HazardPools);
    // Holds for every pool, so it sits on the shared material and not in Paint.
    _material->SetFloat(PropertyId("_IsLiquid"), 1.0f);
}

void EnemyHazardZonePool::SyncZones(std::span<const ActiveHazardZone> zones, const Core::ArenaMapData* map,
                                    const Core::QuarnFogOfWar* fog) {
    // Has to come before the loop, or pools of ended zones would stay on the ground for another
    // call. Zones that share an id would also share a view, and the later one would decide how it
    // looks.
    _views.KeepIf(
        [zones](const ZoneView& view) { return std::ranges::count(zones, view.ZoneId, &ActiveHazardZone::Id) > 0; });
    for (const ActiveHazardZone& zone : zones) {
        ZoneView& view = ViewOf(zone.Id);
        // The fog is asked about the centre alone, so a pool whose rim reaches into sight stays
        // hidden until its centre is seen. While hidden it is not drawn, which also stops its
        // bubbles from giving it away.
        const bool isVisible = fog == nullptr || fog->IsWorldPosVisible(zone.Position);
        view.SetShown(isVisible);
        if (isVisible) {
            Draw(view, zone, map != nullptr ? map->SampleHeight(zone.Position) : 0.0f);
        }
    }
}

void EnemyHazardZonePool::ClearAll() {
    _views.Clear();
    _bubbles.Clear();
}

EnemyHazardZonePool::ZoneView& EnemyHazardZonePool::ViewOf(int zoneId) {
    if (ZoneView* known = _views.Find([zoneId](const ZoneView& view) { return view.ZoneId == zoneId; })) {
        return *known;
    }
    ZoneView& view =
        _views.Rent([this] { return ZoneView{&CreateGroundQuad(Object(), "EnemyHazardPoolQuad", _material)}; });
    // A rented view may have served another zone, so both fields are set anew. The random start
    // keeps zones that appear together from bubbling in step.
    view.ZoneId = zoneId;
    view.BubbleTimer = GetContext().Random.Range(0.0f, 0.14f);
    return view;
}

void EnemyHazardZonePool::Draw(ZoneView& view, const ActiveHazardZone& zone, float groundY) {
    Transform& transform = view.Quad->GetTransform();
    // The yaw comes from the id and not from chance, because this runs on every call and the pool
    // must not jitter: zone 3 stays at 123 degrees. The small lift keeps the quad from lying in
    // the same plane as the ground.
    transform.SetPositionAndRotation(ToWorld(zone.Position, groundY + 0.048f),
                                     Euler(90.0f, YawPerZone * static_cast<float>(zone.Id), 0.0f));
    transform.SetLocalScale({QuadPerRadius * zone.Radius, QuadPerRadius * zone.Radius, 1.0f});

    // Both fades are read from the zone's clock. With a duration of 5 s and 4.89 s remaining, the
    // fade-in is 0.11 / 0.22 = 0.5 and the alpha 0.46. They are multiplied, so a zone shorter than
    // 0.67 s never reaches the full 0.92.
    const float fadeIn = Clamp01((zone.Duration - zone.Remaining) / 0.22f);
    const float fadeOut = Clamp01(zone.Remaining / 0.45f);
    Paint(view.Quad->Properties(), EnemyVfxThemePalette::Get(zone.Theme), 0.92f * fadeIn * fadeOut);

    view.BubbleTimer -= GetTime().DeltaTime();
    // The last bubble can leave about 0.11 s before the zone ends (0.25 of 0.45 s).
    if (view.BubbleTimer <= 0.0f && fadeOut > 0.25f) {
        view.BubbleTimer = GetContext().Random.Range(0.09f, 0.17f);
        EmitBubble(zone, groundY);
    }
}

void EnemyHazardZonePool::EmitBubble(const ActiveHazardZone& zone, float groundY) {
    Random& random = GetContext().Random;
    const EnemyThemeColors colors = EnemyVfxThemePalette::Get(zone.Theme);
    // Bubbles start within 82% of the radius and drift outwards in proportion to their offset. At
    // radius 2 that is at most 1.64 from the centre, moving out at 0.25 or less.
    const Vec2 offset = random.InsideUnitCircle() * (0.82f * zone.Radius);
    _bubbles.Emit({.Position = ToWorld(zone.Position + offset, groundY + 0.14f),
                   .Velocity = ToWorld(0.15f * offset, random.Range(1.2f, 2.6f)),
                   .Size = random.Range(0.14f, 0.28f),
                   .Lifetime = random.Range(0.45f, 0.8f),
                   .Tint = Lerp(colors.Rim, colors.Secondary, random.NextFloat())});
}

void EnemyHazardZonePool::ZoneView::SetShown(bool shown) const {
    Quad->Object().SetActive(shown);
}

} // namespace Tarnwick::VFX
