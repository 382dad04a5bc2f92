/*
 * Draws flickering ribbons of light around a champion with three line renderers that are built
 * once and used again and again. Each tick first ages the lit arcs, then, whenever the roll timer
 * runs out, gives each dark one a chance to launch with a new path, new colours and a new
 * lifetime. Whether a line is enabled is the only record that its arc is alive: burning out
 * switches it off, and only dark lines are launched. Hiding therefore ends every arc at once, and
 * later ticks start new ones.
 */
#include "player/status/OverdriveArcs.h"

#include "base/Random.h"
#include "core/ArtBible.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

#include <fmt/format.h>

namespace Tarnwick::Player {
namespace {

using Palette = Core::Skins::SkinVfxPalette;
namespace Factory = VFX::ZarnVfxFactory;
namespace Props = VFX::ZarnShaderProps;

constexpr std::size_t PointCount = 11;
constexpr float RollSeconds = 0.095f;
constexpr double LaunchChance = 0.82;
constexpr int PlainArcQueue = 3013;

// Without the ribbon shader this falls back to a plain additive particle material, so the caller
// must ask which one it got before setting shader properties.
Factory::MaterialPtr CreateArcMaterial(Engine::AssetStore& assets) {
    const auto texture = Factory::LoadTextureOrFallback(assets, Props::TexChainArcRibbon, Factory::BuildBeamTexture);
    auto material = Factory::TryCreateZarnMaterial(assets, Props::MatCombatArcRibbon, Props::ShaderCombatArcRibbon);
    if (!material) {
        return Factory::CreateParticleMaterial(assets, texture, Engine::BlendMode::Additive,
                                               VFX::ZarnInk::Hdr(Colors::White, 2.6f), PlainArcQueue);
    }
    material->SetName("Mat_ZarnOverdriveArc_Runtime");
    // A texture the material already carries wins; the loaded one only fills an empty slot.
    if (!material->GetTexture(Props::ArcTex)) {
        material->SetTexture(Props::ArcTex, texture);
    }
    return material;
}

/// Part of a turn around the champion, climbing, and bulging with a wobble in the middle.
void TraceArc(std::span<Vec3> points, float turnSign, Random& random) {
    const float startAngle = random.Range(0.0f, TwoPi);
    const float sweep = turnSign * random.Range(1.5f, 2.7f);
    const float baseHeight = random.Range(0.22f, 0.85f);
    const float topHeight = random.Range(1.05f, 1.88f);
    const float radius = random.Range(0.68f, 0.92f);
    const float phase = random.Range(0.0f, TwoPi);
    for (std::size_t index = 0; index < points.size(); ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        // Zero at both ends and 1 in the middle, so the ends sit exactly on the radius and the two
        // chosen heights. Point 5 of 11 has along 0.5 and bulge 1, and reaches 0.24 beyond the
        // radius, give or take 0.065. There must be at least two points, or the division above is
        // by zero.
        const float bulge = std::sin(Pi * along);
        const float reach = radius + bulge * (0.24f + 0.065f * std::sin(phase + 3.0f * Pi * along));
        const float height = Lerp(baseHeight, topHeight, along) + 0.11f * bulge * std::cos(phase + TwoPi * along);
        points[index] = ToWorld(UnitFromRadians(startAngle + sweep * along) * reach, height);
    }
}

} // namespace

OverdriveArcs::OverdriveArcs(Engine::SceneObject& champion) {
    const auto material = CreateArcMaterial(champion.GetScene().GetContext().Assets);
    _usesArcShader = Factory::IsZarnShader(material.get(), Props::ShaderCombatArcRibbon);
    for (std::size_t index = 0; index < _arcs.size(); ++index) {
        auto& line = champion.CreateChild(fmt::format("Vfx_OverdriveArc_{}", index))
                         .AddComponent<Engine::LineRenderer>(material, Engine::LineRenderer::Space::Local);
        line.Points().resize(PointCount);
        line.Style().Width = {{0.0f, 0.25f}, {0.22f, 1.0f}, {0.78f, 0.92f}, {1.0f, 0.2f}};
        line.Style().CapVertices = 3;
        line.Style().CornerVertices = 4;
        line.SetReceivesShadows(false);
        _arcs[index] = {.Line = &line, .IsOdd = index % 2 == 1};
    }
    // Dark lines and a timer at zero mean that the first tick rolls at once.
    Hide();
}

void OverdriveArcs::Tick(float dt, const VFX::SkinVfxThemeSnapshot& theme) {
    // Ageing comes before the roll, so an arc that burns out in this frame can launch again in the
    // same one, and a new arc does not lose this frame's time.
    for (Arc& arc : _arcs) {
        if (arc.Line->IsEnabled()) {
            Burn(arc, dt);
        }
    }
    _untilNextRoll -= dt;
    if (_untilNextRoll > 0.0f) {
        return;
    }
    // Set anew rather than added to, so a long frame brings one roll and not several.
    _untilNextRoll = RollSeconds;
    for (Arc& arc : _arcs) {
        if (!arc.Line->IsEnabled() && arc.Line->GetContext().Random.Chance(LaunchChance)) {
            Launch(arc, theme);
        }
    }
}

void OverdriveArcs::Hide() {
    for (const Arc& arc : _arcs) {
        arc.Line->SetEnabled(false);
    }
}

void OverdriveArcs::Launch(Arc& arc, const VFX::SkinVfxThemeSnapshot& theme) const {
    Engine::LineRenderer& line = *arc.Line;
    Random& random = line.GetContext().Random;
    arc.Age = 0.0f;
    arc.Lifetime = random.Range(0.2f, 0.34f);
    TraceArc(line.Points(), arc.IsOdd ? -1.0f : 1.0f, random);

    // Both kinds share this colour: even arcs end in it and odd ones start from it.
    const Color middle = theme.Pick(Core::ArtBible::DoomCyan, &Palette::OverdriveSecondary);
    const Color start = arc.IsOdd ? middle : theme.Pick(Core::ArtBible::GloomMagenta, &Palette::OverdrivePrimary);
    const Color end = arc.IsOdd ? theme.Pick(Core::ArtBible::ShadowPurple, &Palette::PrimaryMagic) : middle;
    line.Style().SetColors(start, end);
    line.Style().WidthMultiplier = _usesArcShader ? random.Range(0.24f, 0.34f) : random.Range(0.06f, 0.1f);
    // Drops what the last launch left, such as the colours of an earlier theme. It must come
    // before the burn below, which writes progress and alpha into the same block.
    line.Properties().Clear();
    if (_usesArcShader && !theme.IsVanilla) {
        line.Properties().SetColor(Props::BaseColor, start);
        line.Properties().SetColor(Props::SecondaryColor, end);
        line.Properties().SetColor(Props::InkColor, theme.Palette.InkDark.WithAlpha(0.86f));
    }
    // No time passes, but this writes the opening progress and alpha and switches the line on.
    Burn(arc, 0.0f);
}

void OverdriveArcs::Burn(Arc& arc, float dt) const {
    arc.Age += dt;
    // Launching sets a lifetime of at least 0.2, and only launched arcs get here, so this never
    // divides by zero.
    const float spent = Clamp01(arc.Age / arc.Lifetime);
    if (_usesArcShader) {
        // Squared, so progress starts slowly and then hurries: at half its life an arc has
        // progress 0.25 and alpha 0.775.
        arc.Line->Properties().SetFloat(Props::Progress, Square(spent));
        arc.Line->Properties().SetFloat(Props::Alpha, 1.0f - 0.45f * spent);
    }
    arc.Line->SetEnabled(spent < 1.0f);
}

} // namespace Tarnwick::Player
