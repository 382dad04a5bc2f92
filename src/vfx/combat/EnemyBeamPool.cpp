/*
 * Draws a continuous beam per owner id as a ribbon, a bright core line and an orb at both ends,
 * and throws sparks from the struck end. Nothing ends a beam explicitly: ShowOrUpdateBeam refills
 * its keep-alive, Update drains it, and the fade and removal follow from what is left. Rigs share
 * three materials and two meshes, so whatever differs between beams goes into the renderers'
 * property blocks. The sparks of all beams live in one particle system and therefore outlast the
 * rig that threw them.
 */
#include "vfx/combat/EnemyBeamPool.h"

#include "core/FrameOrder.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/ZarnInk.h"

namespace Tarnwick::VFX {
namespace {

using namespace Engine;
using namespace ZarnVfxFactory;
namespace Props = ZarnShaderProps;

// The 0.02 s by which this exceeds the fade is the slack for one step: after a refresh, a step of
// 1/60 s leaves 0.123 s, and 0.123 / 0.12 still clamps to full alpha.
constexpr float KeepAliveSeconds = 0.14f;
/// Shorter than the keep-alive, so that a beam refreshed on every step never starts to fade.
constexpr float FadeSeconds = 0.12f;
// The timer is set to this rather than increased by it, so volleys fall on whole frames: at 60
// frames a second it takes three frames to run out, one volley every 0.05 s.
constexpr float VolleyInterval = 0.035f;
constexpr int SparksPerVolley = 3;

// A beam keeps at most about 24 sparks alive, 3 for each 0.035 s of the longest life of 0.28 s, so
// 160 particles serve six beams at full rate.
ParticleSystem& CreateSparks(SceneObject& parent, AssetStore& assets) {
    auto material = CreateParticleMaterial(assets, BuildGlowTexture(48), BlendMode::Additive,
                                           ZarnInk::Hdr(Colors::White, 3.2f), EffectQueue::BeamSparks);
    return CreateEmitter(parent, "EnemyBeamSparks", std::move(material),
                         {.Stretched = true, .MaxParticles = 160, .Gravity = 0.25f, .Drag = 2.5f});
}

struct StrandLook {
    float EdgeIntensity;
    float EdgeWidth;
    float Breakup;
    float HeadFade;
};

// Runs once per rig. PaintStrand later writes other properties into the same block without
// clearing it, so these values last as long as the rig.
void Style(Renderer& strand, const StrandLook& look) {
    strand.Properties().SetFloat(Props::EdgeIntensity, look.EdgeIntensity);
    strand.Properties().SetFloat(Props::EdgeWidth, look.EdgeWidth);
    strand.Properties().SetFloat(Props::Breakup, look.Breakup);
    strand.Properties().SetFloat(Props::HeadFade, look.HeadFade);
}

void PaintStrand(Renderer& strand, Color core, Color edge, float alpha) {
    strand.Properties().SetColor(Props::CoreColor, core);
    strand.Properties().SetColor(Props::EdgeColor, edge);
    strand.Properties().SetFloat(Props::Alpha, alpha);
}

// The orb mesh is built with a radius of 0.5, so its scale equals its diameter.
void PlaceOrb(MeshRenderer& orb, Vec3 position, float diameter) {
    orb.GetTransform().SetPosition(position);
    orb.GetTransform().SetLocalScale(diameter);
}

} // namespace

EnemyBeamPool::EnemyBeamPool(SceneObject& object)
    : Component(object, Core::FrameOrder::EffectPools),
      _beamMaterial(CreateMaterial(GetAssets(), Props::MatInkTrail, Props::ShaderInkTrail)),
      _coreMaterial(_beamMaterial->Clone()),
      _orbMaterial(CreateMaterial(GetAssets(), Props::MatProjectile, Props::ShaderProjectile)),
      _ribbonMesh(BuildForwardRect("ProcEnemyBeamQuad")), _orbMesh(BuildIcosphere(2, 0.5f, "EnemyBeamOrb")),
      _sparks(CreateSparks(object, GetAssets())) {
    // The core is cloned before the queues are set and then gets its own. Ribbon, core, orbs and
    // sparks thus draw in the order 3012, 3013, 3014, 3016, all beneath the telegraph outlines at
    // 3030.
    _beamMaterial->SetQueue(EffectQueue::Beams);
    _coreMaterial->SetQueue(EffectQueue::BeamCores);
    _orbMaterial->SetQueue(EffectQueue::BeamOrbs);
}

void EnemyBeamPool::ShowOrUpdateBeam(int ownerId, Vec3 origin, Vec3 end, float width, Core::EnemyVfxTheme theme) {
    // The owner id is the key: a second call for the same owner moves its beam, even one that is
    // already fading, instead of adding another.
    BeamRig* owned = _rigs.Find([ownerId](const BeamRig& rig) { return rig.OwnerId == ownerId; });
    BeamRig& rig = owned != nullptr ? *owned : _rigs.Rent([this] { return CreateRig(); });
    rig.OwnerId = ownerId;
    rig.Theme = theme;
    rig.End = end;
    rig.KeepAlive = KeepAliveSeconds;

    // The floor keeps the division below from dividing by zero when both ends meet. The ribbon is
    // then 0.4 long, while the core line still runs between the true points.
    const float length = std::max(Distance(origin, end), 0.4f);
    // The width pulses by 12% either way about five times a second (32 / 2π). A width of 1 swings
    // between 0.88 and 1.12, and the ribbon, being 1.45 times that, between 1.28 and 1.62.
    const float girth = std::max(width, 0.6f) * (1.0f + 0.12f * static_cast<float>(std::sin(32.0 * GetTime().Now())));
    rig.Ribbon->GetTransform().SetPositionAndRotation(origin, LookRotation(LevelHeading((end - origin) / length)));
    rig.Ribbon->GetTransform().SetLocalScale({1.45f * girth, 1.0f, length});
    rig.CoreLine->Style().SetWidths(0.4f * girth, 0.3f * girth);
    rig.CoreLine->Points().assign({origin, end});
    PlaceOrb(*rig.MuzzleOrb, origin, 0.52f * girth);
    PlaceOrb(*rig.ImpactOrb, end, 0.65f * girth);
    // Brings a fading beam back to full strength at once, and applies the theme, which may have
    // changed since the last call.
    rig.Paint(1.0f);
}

void EnemyBeamPool::ClearAll() {
    _rigs.Clear();
    _sparks.Clear();
}

void EnemyBeamPool::Update() {
    const float dt = GetTime().DeltaTime();
    if (dt <= 0.0f) {
        return;
    }
    // The test itself does the ageing, so it must run exactly once per rig and step. Rigs that
    // stay have time left, which keeps the alpha below above zero.
    _rigs.KeepIf([dt](BeamRig& rig) { return (rig.KeepAlive -= dt) > 0.0f; });
    for (BeamRig& rig : _rigs.Live()) {
        const float alpha = Clamp01(rig.KeepAlive / FadeSeconds);
        rig.Paint(alpha);
        rig.SparkTimer -= dt;
        // Sparks stop at half alpha, when 0.06 s is left, so a beam that has lost its owner stops
        // striking before it disappears.
        if (alpha > 0.5f && rig.SparkTimer <= 0.0f) {
            rig.SparkTimer = VolleyInterval;
            EmitSparks(rig);
        }
    }
}

EnemyBeamPool::BeamRig EnemyBeamPool::CreateRig() {
    SceneObject& root = Object().CreateChild("EnemyBeamRig");
    const BeamRig rig{.Root = &root,
                      .Ribbon = &CreateMeshView(root, "BeamRibbon", _ribbonMesh, _beamMaterial),
                      .CoreLine = &root.CreateChild("BeamCoreLine").AddComponent<LineRenderer>(_coreMaterial),
                      .MuzzleOrb = &CreateMeshView(root, "MuzzleFlare", _orbMesh, _orbMaterial),
                      .ImpactOrb = &CreateMeshView(root, "ImpactFlare", _orbMesh, _orbMaterial)};
    rig.CoreLine->Style().CapVertices = 4;
    Style(*rig.Ribbon, {.EdgeIntensity = 5.8f, .EdgeWidth = 0.36f, .Breakup = 0.22f, .HeadFade = 0.015f});
    Style(*rig.CoreLine, {.EdgeIntensity = 6.4f, .EdgeWidth = 0.52f, .Breakup = 0.14f, .HeadFade = 0.01f});
    return rig;
}

void EnemyBeamPool::EmitSparks(const BeamRig& rig) {
    Random& random = GetContext().Random;
    const Color rim = EnemyVfxThemePalette::Get(rig.Theme).Rim;
    for (int spark = 0; spark < SparksPerVolley; ++spark) {
        Vec3 direction = random.OnUnitSphere();
        // Turns the lower half of the sphere upwards, so that sparks leave the ground: a y of -0.5
        // becomes 0.6. As y is at least 0.25, Normalize never receives a zero vector.
        direction.y = 0.25f + 0.7f * std::abs(direction.y);
        _sparks.Emit({.Position = rig.End,
                      .Velocity = Normalize(direction) * random.Range(4.5f, 9.5f),
                      .Size = random.Range(0.08f, 0.16f),
                      .Lifetime = random.Range(0.14f, 0.28f),
                      .Tint = Lighten(rim, random.Range(0.15f, 0.6f))});
    }
}

// Ribbon, line and orbs are all created under Root, so one switch covers them.
void EnemyBeamPool::BeamRig::SetShown(bool shown) const {
    Root->SetActive(shown);
}

void EnemyBeamPool::BeamRig::Paint(float alpha) const {
    const EnemyThemeColors colors = EnemyVfxThemePalette::Get(Theme);
    PaintStrand(*Ribbon, colors.Core, colors.Rim, alpha);
    PaintStrand(*CoreLine, colors.Secondary * Color{0.9f, 0.65f, 1.0f, 0.85f}, Lighten(colors.Secondary, 0.45f), alpha);
    for (MeshRenderer* orb : {MuzzleOrb, ImpactOrb}) {
        PropertyBlock& block = orb->Properties();
        block.SetColor(Props::CoreColor, colors.Core);
        block.SetColor(Props::RimColor, colors.Rim);
        block.SetColor(Props::SecondaryColor, colors.Secondary);
        block.SetFloat(Props::RimIntensity, 4.6f);
        block.SetFloat(Props::Flash, 0.0f);
        block.SetFloat(Props::Alpha, alpha);
    }
}

} // namespace Tarnwick::VFX
