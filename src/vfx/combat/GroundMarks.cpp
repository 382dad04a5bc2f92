/*
 * Places fading marks on the ground in two pools: plain scorch decals, and void quads that serve
 * as both pools and craters. Spawning makes room under the budget's cap, rents a quad, overwrites
 * its state and draws it at once, so it does not show the look of its former use. Step then ages
 * the marks and redraws them from their clocks. If the void shader is missing, both kinds share
 * the decal material, and that equality is what Paint tests.
 */
#include "vfx/combat/GroundMarks.h"

#include "core/ArtBible.h"
#include "core/Ease.h"
#include "vfx/combat/EffectAim.h"
#include "vfx/combat/EffectQueue.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {

using namespace ZarnVfxFactory;
using Core::Skins::SkinVfxPalette;
namespace Props = ZarnShaderProps;

GroundMarks::GroundMarks(const VfxStage& stage)
    : _stage(stage),
      _decalMaterial(CreateParticleMaterial(stage.Assets, BuildScorchTexture(128), Engine::BlendMode::Alpha,
                                            {0.24f, 0.11f, 0.44f, 0.8f}, EffectQueue::Decals, Props::MatDecal)),
      _voidMaterial(CreateMaterial(stage.Assets, Props::MatVoid, Props::ShaderVoid)) {
    if (!IsZarnShader(_voidMaterial.get(), Props::ShaderVoid)) {
        _voidMaterial = _decalMaterial;
    }
}

// Decals and craters are dropped when the budget allows no detail; void pools have no such test.
// The three lie at slightly different heights, crater 0.025, pool 0.03 and decal 0.035, so that
// overlapping marks do not share a plane.
void GroundMarks::SpawnDecal(Vec3 position, float radius, Color color, float duration) {
    if (!_stage.Budget.AllowsDetail()) {
        return;
    }
    _decals.MakeRoom(_stage.Budget.DecalCap());
    Decal& decal =
        _decals.Rent([this] { return Decal{{&CreateGroundQuad(_stage.Root, "GroundScorchDecal", _decalMaterial)}}; });
    decal.Tint = color;
    decal.Clock = {std::max(duration, 0.4f)};
    decal.View->GetTransform().SetPosition(Raised(position, 0.035f));
    decal.SetYaw(_stage.RandomYaw());
    decal.SetRadius(radius);
    decal.Draw();
}

void GroundMarks::SpawnVoidPool(Vec3 position, float radius, Color edge, float duration) {
    // A short pool opens faster: a duration of 0.2 s gives a fade-in of 0.08 s, while 0.4 s or
    // more gives the full 0.16 s. The extra 0.18 s lets the pool linger past the duration asked
    // for.
    SpawnVoidQuad(Raised(position, 0.03f), radius, edge, duration + 0.18f,
                  {.FadeIn = std::min(0.4f * duration, 0.16f), .StartScale = 0.55f, .Spin = 40.0f, .PeakAlpha = 0.95f});
}

void GroundMarks::SpawnVoidCrater(Vec3 position, float radius, Color edge, float duration) {
    if (_stage.Budget.AllowsDetail()) {
        SpawnVoidQuad(Raised(position, 0.025f), radius, edge, std::max(duration, 0.4f),
                      {.IsCrater = true, .FadeIn = 0.05f, .StartScale = 1.2f, .Spin = 6.0f, .PeakAlpha = 0.9f});
    }
}

void GroundMarks::Step(float dt) {
    _decals.Step(dt);
    _voids.KeepIf([dt](VoidQuad& quad) { return quad.Clock.Advance(dt); });
    // Void quads need the stage's theme to be painted, so they are drawn from here and not by a
    // Draw of their own, as decals are.
    for (const VoidQuad& quad : _voids.Live()) {
        Draw(quad);
    }
}

void GroundMarks::Clear() {
    _decals.Clear();
    _voids.Clear();
}

void GroundMarks::SpawnVoidQuad(Vec3 position, float radius, Color edge, float duration, const VoidLook& look) {
    _voids.MakeRoom(_stage.Budget.VoidQuadCap());
    VoidQuad& quad =
        _voids.Rent([this] { return VoidQuad{{&CreateGroundQuad(_stage.Root, "ZarnVoidGround", _voidMaterial)}}; });
    quad.Tint = edge;
    quad.Clock = {duration};
    quad.Look = look;
    quad.Radius = radius;
    quad.StartYaw = _stage.RandomYaw();
    quad.View->GetTransform().SetPosition(position);
    Draw(quad);
}

void GroundMarks::Draw(const VoidQuad& quad) const {
    const VoidLook& look = quad.Look;
    const float age = quad.Clock.Age;
    // OutBack runs past 1 before it settles, and the unclamped lerp lets that through. A pool
    // grows from 0.55 of its radius to slightly more than the whole and back; a crater starts at
    // 1.2, dips below 1 and returns.
    const float opening = Core::Ease::OutBack(age / std::max(look.FadeIn + 0.12f, 0.05f));
    quad.SetRadius(quad.Radius * LerpUnclamped(look.StartScale, 1.0f, opening));
    quad.SetYaw(quad.StartYaw + look.Spin * age);

    // A fade-in of 0 means full strength from the start and must not reach the division.
    const float fadeIn = look.FadeIn > 0.0f ? Clamp01(age / look.FadeIn) : 1.0f;
    // The fade starts gently at 55% of the life: at 77.5% the inner value is 0.5 and the mark
    // still has 0.75 of its alpha, and at the end it has none.
    const float fadeOut = 1.0f - Square(InverseLerp(0.55f, 1.0f, quad.Clock.Progress()));
    Paint(quad, fadeIn * fadeOut * look.PeakAlpha);
}

void GroundMarks::Paint(const VoidQuad& quad, float alpha) const {
    const SkinVfxThemeSnapshot& theme = _stage.Theme;
    Engine::PropertyBlock& block = quad.View->Properties();
    // Craters set three properties that pools leave to the material. Without the clearing, a quad
    // that was once a crater would keep them as a pool.
    block.Clear();
    if (_voidMaterial == _decalMaterial) {
        block.SetColor(Props::BaseColor,
                       theme.Pick(ZarnInk::InkDeep, &SkinVfxPalette::DeepShadow).WithAlpha(0.85f * alpha));
        return;
    }
    block.SetColor(Props::CoreColor, theme.Pick(ZarnInk::InkCore, &SkinVfxPalette::InkCore).WithAlpha(0.92f));
    block.SetColor(Props::EdgeColor, quad.Tint);
    block.SetColor(Props::SecondaryColor, SecondaryColorOf(quad));
    block.SetFloat(Props::EdgeIntensity, 3.15f);
    block.SetFloat(Props::Alpha, alpha);
    if (quad.Look.IsCrater) {
        block.SetFloat(Props::PullSpeed, 0.0f);
        block.SetFloat(Props::SwirlSpeed, 0.2f);
        block.SetFloat(Props::RuneIntensity, 0.0f);
    }
}

Color GroundMarks::SecondaryColorOf(const VoidQuad& quad) const {
    // An edge of (0.74, 0.22, 1.0) is cool because 0.74 is less than 0.9, and one of (1.0, 0.35,
    // 0.12) is not. The test on green also counts yellow as cool.
    const bool isEdgeCool = quad.Tint.G > 0.6f || quad.Tint.R < 0.9f * quad.Tint.B;
    return _stage.Theme.Pick(isEdgeCool ? Core::ArtBible::GloomMagenta : Core::ArtBible::ShadowPurple,
                             quad.Look.IsCrater ? &SkinVfxPalette::SpellEEruptColor : &SkinVfxPalette::DoomHighlight);
}

} // namespace Tarnwick::VFX
