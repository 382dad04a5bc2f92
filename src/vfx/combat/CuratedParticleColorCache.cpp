/*
 * Repaints particle systems in a skin's palette, working from colours recorded when the cache was
 * built. ApplyTheme skips a revision it has already seen, restores the recorded colours for the
 * vanilla theme, and otherwise sends each colour through RemapVanillaColor. That function sorts a
 * colour by brightness, saturation and hue and hands it to one of the helpers for ink, highlights
 * or hues.
 */
#include "vfx/combat/CuratedParticleColorCache.h"

#include "base/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::VFX {
namespace {

constexpr float DarkValue = 0.22f;
constexpr float HighlightValue = 0.72f;
constexpr float HighlightSaturation = 0.22f;

bool IsSlash(const Engine::ParticleSystem& system) {
    const auto material = system.GetMaterial();
    return Text::ContainsIgnoreCase(system.Object().Name(), "slash") ||
           (material && Text::ContainsIgnoreCase(material->Name(), "slash"));
}

// The ink follows the authored brightness within limits: a value of 0.07 gives half the ink
// colour, and from 0.189 upwards the factor stays at 1.35. Alpha is left for the caller to
// restore.
Color AsInk(Color inkCore, float value) {
    const Color ink = inkCore.ScaledRgb(Clamp(value / 0.14f, 0.45f, 1.35f));
    return {Clamp01(ink.R), Clamp01(ink.G), Clamp01(ink.B)};
}

Color AsHighlight(Color plain, float value, const CuratedEffectColors& colors) {
    const bool isWarm = plain.R > plain.G + 0.02f;
    // Pure white has equal red and green, so it counts as not warm and takes the secondary colour,
    // unless the strong tint forces the primary.
    const Color tint = colors.StrongHighlightTint || isWarm ? colors.Primary : colors.Secondary;
    return Lerp(Colors::White, tint, colors.StrongHighlightTint ? 0.72f : 0.48f).ScaledRgb(value);
}

// Hue runs from 0 to 1 and wraps at red, so the accent's range needs two tests joined by "or":
// 0.95 and 0.05 both land there, while 0.5 is secondary and 0.33 primary.
Color SlotForHue(float hue, const CuratedEffectColors& colors) {
    if (hue >= 0.43f && hue <= 0.62f) {
        return colors.Secondary;
    }
    return hue >= 0.79f || hue <= 0.09f ? colors.Accent : colors.Primary;
}

// Takes the slot's hue outright but keeps some of the authored shading. Saturation 0.4 against a
// target of 1 becomes 0.91, and value 0.6 against 1 becomes 0.78.
Color AsHue(Hsv authored, const CuratedEffectColors& colors) {
    const Hsv target = ToHsv(SlotForHue(authored.Hue, colors));
    return FromHsv({.Hue = target.Hue,
                    .Saturation = Clamp01(Lerp(authored.Saturation, target.Saturation, 0.85f)),
                    .Value = Clamp01(Lerp(authored.Value, target.Value, 0.45f))});
}

} // namespace

// Must see the systems before anything recolours them. Their order matters too, as ApplyTheme
// treats the first one differently.
CuratedParticleColorCache::CuratedParticleColorCache(std::span<Engine::ParticleSystem* const> systems) {
    _snapshots.reserve(systems.size());
    for (Engine::ParticleSystem* system : systems) {
        const Engine::ParticleSettings& settings = system->Settings();
        _snapshots.push_back({system, settings.StartColor, settings.ColorOverLife, IsSlash(*system)});
    }
}

void CuratedParticleColorCache::ApplyTheme(CuratedVfxId id, const SkinVfxThemeSnapshot& theme) {
    // The exchange comes first, so the revision is noted even for effects that are then left
    // unpainted.
    if (std::exchange(_appliedRevision, theme.Revision) == theme.Revision ||
        !SkinVfxThemeRuntime::IsZarnCuratedEffect(id)) {
        return;
    }
    if (theme.IsVanilla) {
        RestoreVanilla();
        return;
    }

    const CuratedEffectColors resolved = SkinVfxThemeRuntime::ResolveCuratedEffectColors(id, theme.Palette);
    for (int index = 0; const SystemSnapshot& snapshot : _snapshots) {
        CuratedEffectColors colors = resolved;
        // Slash systems get the strong tint even when the effect as a whole does not.
        colors.StrongHighlightTint = resolved.StrongHighlightTint || snapshot.IsSlashMaterial;
        // The first system is the effect's body, and keeps its colours even under confetti.
        if (index > 0) {
            colors.Secondary = theme.PickConfettiOrBase(index, resolved.Secondary);
            // The offset gives the two slots of one system different confetti indices: system 1
            // asks for 1 and 3.
            colors.Accent = theme.PickConfettiOrBase(index + 2, resolved.Accent);
        }
        const auto remap = [&](Color authored) { return RemapVanillaColor(authored, colors, theme.Palette.InkCore); };

        Engine::ParticleSettings& settings = snapshot.System->Settings();
        settings.StartColor = Engine::Recolored(snapshot.StartColor, remap);
        // A system without colour over life is never given one, so RestoreVanilla has nothing to
        // undo there.
        if (snapshot.ColorOverLife) {
            settings.ColorOverLife = Engine::Recolored(*snapshot.ColorOverLife, remap);
        }
        ++index;
    }
}

// Leaves the applied revision as it is, so a later ApplyTheme with that same revision does not
// paint the skin back.
void CuratedParticleColorCache::RestoreVanilla() {
    for (const SystemSnapshot& snapshot : _snapshots) {
        snapshot.System->Settings().StartColor = snapshot.StartColor;
        if (snapshot.ColorOverLife) {
            snapshot.System->Settings().ColorOverLife = snapshot.ColorOverLife;
        }
    }
}

Color CuratedParticleColorCache::RemapVanillaColor(Color authored, const CuratedEffectColors& colors, Color inkCore) {
    // Near-black has no usable hue, so it becomes plain ink.
    if (authored.MaxRgb() < 0.001f) {
        return inkCore.WithAlpha(authored.A);
    }
    // Colours brighter than 1 are brought into range for sorting and scaled back at the end. For
    // (2, 0.5, 0.5) the intensity is 2 and the plain colour (1, 0.25, 0.25), a red that takes the
    // accent.
    const float intensity = std::max(authored.MaxRgb(), 1.0f);
    const Color plain = authored.ScaledRgb(1.0f / intensity);
    const Hsv hsv = ToHsv(plain);

    Color remapped;
    if (hsv.Value < DarkValue) {
        remapped = AsInk(inkCore, hsv.Value);
    } else if (hsv.Value > HighlightValue && hsv.Saturation < HighlightSaturation) {
        remapped = AsHighlight(plain, hsv.Value, colors);
    } else {
        remapped = AsHue(hsv, colors);
    }
    return remapped.ScaledRgb(intensity).WithAlpha(authored.A);
}

} // namespace Tarnwick::VFX
