/*
 * Draws the aura cone as one mesh whose size, colours and strength are set anew in each step while
 * it is visible. The constructor builds the renderer once and leaves it hidden. Each step moves a
 * fade value towards 1 or 0 according to the causes, hides the object when the fade is nearly 0,
 * and otherwise writes the chosen look into the renderer's property block. If no material can be
 * made, there is no renderer and the later calls do nothing.
 */
#include "player/status/AuraVolume.h"

#include "core/ArtBible.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {
namespace {

using Palette = Core::Skins::SkinVfxPalette;
namespace Factory = VFX::ZarnVfxFactory;
namespace Props = VFX::ZarnShaderProps;

// What differs between the two causes. The slots point to members of the skin's palette, so one
// constant look can serve every theme.
struct Look {
    Vec3 Scale;
    Color VanillaRim;
    VFX::PaletteSlot Rim;
    VFX::PaletteSlot Secondary;
    float Alpha;
    float Intensity;
    float ScrollSpeed;
};

constexpr Look DoomLook{.Scale = {0.76f, 0.92f, 0.76f},
                        .VanillaRim = Core::ArtBible::ShadowPurple,
                        .Rim = &Palette::PrimaryMagic,
                        .Secondary = &Palette::DoomHighlight,
                        .Alpha = 0.62f,
                        .Intensity = 1.14f,
                        .ScrollSpeed = 0.7f};
constexpr Look OverdriveLook{.Scale = {0.86f, 1.12f, 0.86f},
                             .VanillaRim = Core::ArtBible::GloomMagenta,
                             .Rim = &Palette::OverdrivePrimary,
                             .Secondary = &Palette::OverdriveSecondary,
                             .Alpha = 0.78f,
                             .Intensity = 1.48f,
                             .ScrollSpeed = 1.08f};

constexpr float ChampionAuraStyle = 3.0f;
// A full fade takes 1 / 5.2, or about 0.19 seconds. A step of 0.1 seconds moves it by 0.52.
constexpr float FadePerSecond = 5.2f;
constexpr float MinVisibleFade = 0.015f;

} // namespace

AuraVolume::AuraVolume(Engine::SceneObject& champion) {
    Engine::AssetStore& assets = champion.GetScene().GetContext().Assets;
    const auto material = Factory::TryCreateZarnMaterial(assets, Props::MatAuraVolumetricRibbon,
                                                         Props::ShaderAuraVolumetricRibbon, "Mat_ZarnAuraVol_Fallback");
    if (!material) {
        return;
    }
    // A missing mesh asset is replaced by a generated ribbon, so only the material decides whether
    // the aura exists.
    const auto mesh = assets.Load<Engine::Mesh>(Props::MeshAuraVolumetricRibbon);
    _renderer =
        &Factory::CreateMeshView(champion, "Vfx_ZarnAuraVolume",
                                 mesh ? mesh : Factory::BuildAuraRibbonMesh({}, "ProcZarnAuraVolRibbon"), material);
    _renderer->GetTransform().SetLocalPosition(Axis::Up * 0.04f);
    Reset();
}

void AuraVolume::Sync(const AuraCauses& causes, const VFX::SkinVfxThemeSnapshot& theme, float dt) {
    if (_renderer == nullptr) {
        return;
    }
    // A shield alone does not raise the aura.
    const float target = causes.DoomReady || causes.Overdrive ? 1.0f : 0.0f;
    _fade = dt > 0.0f ? MoveTowards(_fade, target, FadePerSecond * dt) : target;
    _renderer->Object().SetActive(_fade > MinVisibleFade);
    if (!_renderer->Object().IsActive()) {
        return;
    }

    // Overdrive wins when both causes hold.
    const Look& look = causes.Overdrive ? OverdriveLook : DoomLook;
    _renderer->GetTransform().SetLocalScale(look.Scale);
    Engine::PropertyBlock& block = _renderer->Properties();
    // The core colour is written only for themes that are not vanilla. Without clearing, the last
    // skin's colour would stay after a change back to vanilla.
    block.Clear();
    block.SetFloat(Props::AuraStyle, ChampionAuraStyle);
    block.SetColor(Props::RimColor, theme.Pick(look.VanillaRim, look.Rim));
    block.SetColor(Props::SecondaryColor, theme.Pick(Core::ArtBible::DoomCyan, look.Secondary));
    if (!theme.IsVanilla) {
        block.SetColor(Props::CoreColor, theme.Palette.InkCore.WithAlpha(0.78f));
    }
    block.SetFloat(Props::Fade, _fade);
    // Under a shield the Doom look drops to an alpha of 0.62 * 0.3 = 0.186 and an intensity of
    // 1.14 * 0.75 = 0.855. The fade is passed separately and is not affected.
    block.SetFloat(Props::Alpha, look.Alpha * (causes.Shielded ? 0.3f : 1.0f));
    block.SetFloat(Props::Intensity, look.Intensity * (causes.Shielded ? 0.75f : 1.0f));
    block.SetFloat(Props::ScrollSpeed, look.ScrollSpeed);
}

// Hides the aura at once, without a fade. If a cause still holds, the next step with time passing
// fades it in again from 0.
void AuraVolume::Reset() {
    _fade = 0.0f;
    if (_renderer != nullptr) {
        _renderer->Object().SetActive(false);
    }
}

} // namespace Tarnwick::Player
