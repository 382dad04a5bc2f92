/*
 * Shows a bobbing, spinning marker on an enemy while its gloom lasts and it is above ground. The
 * constructor looks the marker up in the view and may give it a mesh; Update then poses it from
 * the game clock and repaints it when the theme's revision changes. Without a marker, nothing is
 * posed or painted.
 */
#include "horde/views/EnemyGloomSigil.h"

#include "base/Text.h"
#include "engine/render/Mesh.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Horde {

namespace Props = VFX::ZarnShaderProps;

EnemyGloomSigil::EnemyGloomSigil(const Engine::SceneObject& view, const EnemyViewAssets& assets)
    : _marker(FindOverlay(view, "GloomMarker")) {
    if (_marker == nullptr) {
        return;
    }
    // The bob is added to this position rather than to the current one, so the marker does not
    // drift.
    _restPosition = _marker->GetTransform().LocalPosition();
    if (!_marker->GetMesh() || !Text::ContainsIgnoreCase(_marker->GetMesh()->Name(), "GloomSigil")) {
        _marker->SetMesh(assets.GloomSigilMesh);
    }
}

void EnemyGloomSigil::Update(const EnemyFrame& frame, const VFX::SkinVfxThemeSnapshot& theme) {
    const bool shows = _marker != nullptr && frame.Agent.GloomRemaining > 0.0f && !frame.Agent.IsBurrowed;
    SetOverlayActive(_marker, shows);
    if (!shows) {
        return;
    }
    // A hidden marker returns before this, so a theme change is picked up when the sigil next
    // shows.
    if (std::exchange(_appliedThemeRevision, theme.Revision) != theme.Revision) {
        Paint(theme);
    }

    // The id puts neighbours out of step with each other.
    const auto phase = static_cast<float>(frame.Agent.Id);
    const float bob = 0.08f * std::sin(4.2f * frame.Clock + 1.3f * phase);
    const float scale = 0.5f + 0.06f * std::sin(7.5f * frame.Clock + phase);
    _marker->GetTransform().SetLocalPose(_restPosition + Axis::Up * bob,
                                         AngleAxis(135.0f * frame.Clock + 37.0f * phase, Axis::Up), Vec3(scale));
}

void EnemyGloomSigil::Paint(const VFX::SkinVfxThemeSnapshot& theme) const {
    Engine::PropertyBlock& block = _marker->Properties();
    // The vanilla theme sets no colours, so clearing is what removes those of an earlier skin.
    block.Clear();
    if (!theme.IsVanilla) {
        block.SetColor(Props::CoreColor, theme.Palette.InkCore.WithAlpha(0.94f));
        block.SetColor(Props::RimColor, theme.Palette.GloomSigilColor);
        block.SetColor(Props::SecondaryColor, theme.Palette.DoomHighlight);
        block.SetColor(Props::BaseColor, theme.Palette.GloomSigilColor);
        block.SetColor(Props::EmissionColor, theme.Palette.GloomSigilColor * 1.45f);
    }
}

} // namespace Tarnwick::Horde
