/*
 * Shows flat quads on the ground that widen from one radius to another and fade, rented from a
 * capped pool. Spawn fills in the tint, clock and radii before the first Draw, because Draw works
 * out the size and alpha from them and from the clock's progress. SpawnDual stacks three such
 * rings.
 */
#include "vfx/combat/ShockwaveRings.h"

#include "core/ArtBible.h"
#include "core/Ease.h"
#include "engine/render/Material.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {
namespace {

using namespace ZarnVfxFactory;

MaterialPtr CreateRingMaterial(Engine::AssetStore& assets) {
    if (auto material =
            TryCreateZarnMaterial(assets, ZarnShaderProps::MatShockwaveRing, ZarnShaderProps::ShaderShockwaveRing)) {
        material->SetName("Mat_ZarnShockwaveRing_Runtime");
        return material;
    }
    // Without the authored material, a generated ring texture stands in.
    return CreateParticleMaterial(assets, BuildRingTexture(128), Engine::BlendMode::Alpha, Core::ArtBible::ShadowPurple,
                                  EffectQueue::Rings, ZarnShaderProps::MatRing);
}

} // namespace

ShockwaveRings::ShockwaveRings(const VfxStage& stage) : _stage(stage), _material(CreateRingMaterial(stage.Assets)) {}

void ShockwaveRings::Spawn(Vec3 position, float startRadius, float endRadius, float duration, Color color) {
    // At the cap the new ring is dropped. With 47 counted, SpawnDual would show just its shadow,
    // which it spawns first.
    if (_rings.Count() >= Cap) {
        return;
    }
    Ring& ring = _rings.Rent([this] { return Ring{{&CreateGroundQuad(_stage.Root, "ShockwaveRing", _material)}}; });
    ring.Tint = color;
    ring.Clock = {std::max(duration, 0.08f)};
    ring.StartRadius = startRadius;
    ring.EndRadius = endRadius;
    ring.View->GetTransform().SetPosition(position);
    ring.Draw();
}

void ShockwaveRings::SpawnDual(Vec3 position, float endRadius, Color color) {
    const Color shadow = _stage.Theme.Pick(ZarnInk::InkDeep, &Core::Skins::SkinVfxPalette::DeepShadow);
    // Small height steps keep the three rings out of one plane. An endRadius of 2 gives 2.12, 2
    // and 1.56.
    Spawn(Raised(position, -0.015f), 0.5f, 1.06f * endRadius, 0.36f, shadow);
    Spawn(position, 0.4f, endRadius, 0.28f, color);
    Spawn(Raised(position, 0.03f), 0.25f, 0.78f * endRadius, 0.17f, Lighten(color, 0.35f));
}

void ShockwaveRings::Ring::Draw() const {
    const float spread = Core::Ease::OutCubic(Clock.Progress());
    SetRadius(Lerp(StartRadius, EndRadius, spread));
    // Halfway through, the ring has 0.875 of its spread but still 0.71 alpha.
    SetAlpha(0.95f * (1.0f - Square(Clock.Progress())));
    View->Properties().SetFloat(ZarnShaderProps::Progress, spread);
}

} // namespace Tarnwick::VFX
