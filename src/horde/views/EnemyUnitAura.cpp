/*
 * Chooses a style and two colours when an enemy is bound, then fades the ground decal and the
 * ribbon volume together through one shared value. Bind must come first for each new enemy,
 * because the look, the starting fade and the volume's size are set there. Without a look, Update
 * returns at once and both parts stay hidden as Bind left them. Otherwise it derives the fade from
 * burrowing and altitude, and paints just while the aura is visible.
 */
#include "horde/views/EnemyUnitAura.h"

#include "core/ArtBible.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Horde {
namespace {

namespace ArtBible = Core::ArtBible;
namespace Props = VFX::ZarnShaderProps;
using Core::EnemyArchetypeId;

constexpr float BossStyle = 0.0f;
constexpr float FireStyle = 1.0f;
constexpr float EliteStyle = 2.0f;
constexpr float FadePerSecond = 5.8f;

// A radius of 0.5 gives 0.54 and is raised to 0.78; a visual height of 2 gives 1.12. The two
// bosses named below replace both clamped values.
Vec3 VolumeScale(const Core::EnemyArchetypeDefinition& definition) {
    float radius = Clamp(1.08f * definition.Radius, 0.78f, 2.2f);
    float height = Clamp(0.56f * definition.TargetVisualHeight, 0.95f, 2.2f);
    if (definition.Id == EnemyArchetypeId::BossElementalDragon) {
        radius = 2.25f;
        height = 2.05f;
    } else if (definition.Id == EnemyArchetypeId::BossBaronGrummoth) {
        radius = 2.05f;
        height = 2.35f;
    }
    // The ribbon mesh has a height of its own, so the wanted height is divided by it to get a
    // scale. A mesh of another height would come out wrong.
    return {radius, height / VFX::ZarnVfxFactory::AuraRibbonShape{}.Height, radius};
}

} // namespace

std::optional<EnemyUnitAura::Look> EnemyUnitAura::LookOf(const Core::EnemySimAgent& agent) {
    if (!agent.IsElite() && !agent.Def.IsBossTier()) {
        return std::nullopt;
    }
    // These two are matched before the boss tier and the elite modifiers, so neither a theme nor a
    // modifier changes their fire colours.
    if (agent.Def.Id == EnemyArchetypeId::RedKelmorrow || agent.Def.Id == EnemyArchetypeId::BossElementalDragon) {
        return Look{FireStyle, {0.96f, 0.34f, 0.1f}, {1.0f, 0.78f, 0.24f}};
    }
    if (agent.Def.IsBossTier()) {
        const VFX::EnemyThemeColors theme = VFX::EnemyVfxThemePalette::Get(agent.Def.Theme);
        return Look{BossStyle, theme.Rim, theme.Secondary};
    }
    // What gets this far is an elite below boss tier, so the default covers the modifiers that
    // have no colours of their own.
    switch (agent.Elite) {
    case Core::EliteModifier::Volatile: return Look{EliteStyle, ArtBible::TelegraphOrange, {1.0f, 0.36f, 0.22f}};
    case Core::EliteModifier::Shielded: return Look{EliteStyle, ArtBible::ShieldCyan, {0.96f, 0.76f, 0.28f}};
    case Core::EliteModifier::Hasted: return Look{EliteStyle, ArtBible::DoomCyan, {0.62f, 0.96f, 1.0f}};
    default: return Look{EliteStyle, ArtBible::UiGoldTrim, {1.0f, 0.88f, 0.45f}};
    }
}

EnemyUnitAura::EnemyUnitAura(Engine::SceneObject& view, const Core::ArenaMapData& map, const EnemyViewAssets& assets)
    : _map(map), _decal(view, "EliteAura", 2.4f, 0.042f), _volume(FindOverlay(view, "EnemyAuraVolume")) {
    // The template's own volume is preferred. With neither that nor a material the pointer stays
    // null, which is why later uses test it.
    if (_volume == nullptr && assets.AuraRibbonMaterial) {
        _volume = &VFX::ZarnVfxFactory::CreateMeshView(view, "EnemyAuraVolume", assets.AuraRibbonMesh,
                                                       assets.AuraRibbonMaterial);
    }
}

void EnemyUnitAura::Bind(const Core::EnemySimAgent& agent) {
    _look = LookOf(agent);
    // An enemy above ground starts slightly visible and reaches full strength in about 0.15 s; a
    // burrowed one starts from nothing.
    _fade = agent.IsBurrowed ? 0.0f : 0.15f;
    if (_volume != nullptr) {
        _volume->GetTransform().SetLocalPose({0.0f, 0.04f, 0.0f}, NoRotation, VolumeScale(agent.Def));
    }
    Hide();
}

void EnemyUnitAura::Update(const EnemyFrame& frame) {
    if (!_look) {
        return;
    }
    const float altitude = std::max(0.0f, frame.Body.Position().y - frame.GroundY);
    // The aura is full up to 0.25 above the ground, half faded at 1.15 and gone at 2.05, so it
    // doesn't hang below a leaping body.
    const float target = frame.Agent.IsBurrowed ? 0.0f : 1.0f - Clamp01((altitude - 0.25f) / 1.8f);
    _fade = FadeTowards(_fade, target, FadePerSecond, frame.Dt);

    const bool shows = _fade > 0.015f;
    SetActive(shows);
    if (shows && _decal) {
        UpdateDecal(frame, altitude);
    }
    if (shows && _volume != nullptr) {
        UpdateVolume();
    }
}

void EnemyUnitAura::SetActive(bool active) const {
    _decal.SetActive(active);
    SetOverlayActive(_volume, active);
}

void EnemyUnitAura::UpdateDecal(const EnemyFrame& frame, float altitude) const {
    // The area sampled grows with the decal, so a wide ring follows the broad slope and not a
    // small bump. A diameter of 3 samples a radius of 0.84.
    const float sampleRadius = Clamp(0.28f * _decal.WorldDiameter(frame), 0.65f, 1.85f);
    const Core::GroundGeometry ground = _map.SampleGroundGeometry(ToGround(frame.Body.Position()), sampleRadius);
    // Both conditions are needed: a body that is off the ground or on a steeper slope has its
    // decal laid on the sampled ground.
    if (altitude < 0.08f && AngleBetween(Axis::Up, ground.Normal) < 1.2f) {
        _decal.LieFlat();
    } else {
        _decal.LieOn(ground, frame);
    }

    Engine::PropertyBlock& block = _decal.GetRenderer().Properties();
    block.SetFloat(Props::AuraStyle, _look->Style);
    block.SetColor(Props::BaseColor, _look->Primary);
    block.SetColor(Props::SecondaryColor, _look->Secondary);
    block.SetFloat(Props::Fade, _fade);
    block.SetFloat(Props::Alpha, 0.94f);
}

void EnemyUnitAura::UpdateVolume() const {
    // Elites get a fainter, dimmer volume than bosses and the fire kinds, though the decal has the
    // same alpha for each style.
    const bool isSubdued = _look->Style == EliteStyle;
    Engine::PropertyBlock& block = _volume->Properties();
    block.SetFloat(Props::AuraStyle, _look->Style);
    block.SetColor(Props::RimColor, _look->Primary);
    block.SetColor(Props::SecondaryColor, _look->Secondary);
    block.SetFloat(Props::Fade, _fade);
    block.SetFloat(Props::Alpha, isSubdued ? 0.68f : 0.8f);
    block.SetFloat(Props::Intensity, isSubdued ? 1.18f : 1.38f);
}

} // namespace Tarnwick::Horde
