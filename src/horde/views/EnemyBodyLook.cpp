/*
 * Works out the tint, height, scale, facing and slope tilt of an enemy's body from the state of
 * its agent. The functions keep no state of their own and return values for the caller to apply.
 * Where several states hold at once, the order of the tests decides which one shows.
 */
#include "horde/views/EnemyBodyLook.h"

#include "core/ArtBible.h"
#include "core/world/ArenaMapData.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

namespace Tarnwick::Horde::EnemyBodyLook {
namespace {

namespace ArtBible = Core::ArtBible;
using Core::Skins::SkinVfxPalette;

constexpr float HitFlashSeconds = 0.11f;
constexpr float LeapHeight = 3.4f;

// A burrowed enemy neither swells nor rears back, though TintOf reads the timer directly and still
// colours it.
bool IsWindingUp(const Core::EnemySimAgent& agent) {
    return agent.WindupRemaining > 0.0f && !agent.IsBurrowed;
}

bool IsLeaping(const Core::EnemySimAgent& agent) {
    return agent.ActionState == Core::EnemyActionState::Leaping;
}

} // namespace

std::optional<Tint> TintOf(const Core::EnemySimAgent& agent, const VFX::SkinVfxThemeSnapshot& theme) {
    const bool flashes = agent.HitFlashRemaining > 0.0f;
    if (agent.StunRemaining > 0.0f) {
        return Tint{flashes, ArtBible::UiGoldTrim, 1.45f, ArtBible::UiGoldTrim * 0.35f};
    }
    if (agent.FearRemaining > 0.0f) {
        return Tint{flashes, theme.Pick(ArtBible::DoomCyan, &SkinVfxPalette::FearColor), 1.3f,
                    theme.Pick(ArtBible::ShadowPurple, &SkinVfxPalette::PrimaryMagic) * 0.5f};
    }
    const Color rim = VFX::EnemyVfxThemePalette::Get(agent.Def.Theme).Rim;
    if (agent.WindupRemaining > 0.0f) {
        return Tint{flashes, rim, 1.15f, rim * 0.36f};
    }
    return flashes || agent.IsElite() ? std::optional(Tint{flashes, rim, 0.55f}) : std::nullopt;
}

float HeightOffset(const Core::EnemySimAgent& agent) {
    if (agent.IsBurrowed) {
        // A body 2 units tall sinks by 1.44, or by 2.2 if it is stationary, which is more than its
        // whole height.
        return -agent.Def.TargetVisualHeight * (agent.Def.IsStationary() ? 1.1f : 0.72f);
    }
    // The sine gives an arc that starts and ends on the ground: 2.4 up at a quarter of the leap
    // and 3.4 at half.
    return IsLeaping(agent) ? LeapHeight * std::sin(Pi * agent.LeapProgress) : 0.0f;
}

Vec3 Squash(const Core::EnemySimAgent& agent, float clock) {
    if (agent.HitFlashRemaining > 0.0f) {
        // With 0.055 s of the flash left the factor is 0.5, for a scale of 1.09 across and 0.9 in
        // height.
        return 1.0f + Vec3{0.18f, -0.2f, 0.18f} * Clamp01(agent.HitFlashRemaining / HitFlashSeconds);
    }
    const float swell = IsWindingUp(agent) ? 0.09f * std::abs(std::sin(14.0f * clock)) : 0.0f;
    return 1.0f + Vec3{1.0f, 1.15f, 1.0f} * swell;
}

std::optional<Quat> Facing(const Core::EnemySimAgent& agent) {
    if (LengthSquared(agent.Facing) <= 0.001f) {
        return std::nullopt;
    }
    const Quat facing = LookRotation(ToWorld(agent.Facing));
    // Multiplying on the right tips the body about its own right axis, whichever way it faces.
    return IsWindingUp(agent) ? facing * AngleAxis(-10.0f, Axis::Right) : facing;
}

// SlopeTilt does not check this itself and would tilt other kinds too.
bool FollowsSlopes(Core::EnemyArchetypeId archetype) {
    using enum Core::EnemyArchetypeId;
    switch (archetype) {
    case VoidSkitterer:
    case SiegeCannon:
    case SkelvarWolf:
    case ToxicWobbrel:
    case MiniBossOrmivaneYshTarra:
    case MiniBossHaldrune:
    case BossElementalDragon: return true;
    default: return false;
    }
}

Quat SlopeTilt(const Core::EnemySimAgent& agent, const Core::ArenaMapData& map, Vec2 position, Quat bodyRotation) {
    if (agent.IsBurrowed || IsLeaping(agent)) {
        return NoRotation;
    }
    const bool isDragon = agent.Def.Id == Core::EnemyArchetypeId::BossElementalDragon;
    const Core::GroundGeometry ground = map.SampleGroundGeometry(position, isDragon ? 1.45f : 0.78f);
    if (!ground.AllWalkable || AngleBetween(Axis::Up, ground.Normal) < 2.0f) {
        return NoRotation;
    }

    // The pitch and roll below are measured against the body's own axes, so the normal has to
    // leave world space first.
    const Vec3 normal = Inverse(bodyRotation) * ground.Normal;
    const float up = std::max(normal.y, 0.15f);
    const float pitch = Degrees(std::atan2(normal.z, up));
    const float roll = Degrees(std::atan2(normal.x, up));
    // The dragon gets no roll and a gentler pitch: 30 degrees become 12 and are cut to 10, against
    // 19.5 cut to 16 for the others.
    if (isDragon) {
        return Euler(Clamp(0.4f * pitch, -10.0f, 10.0f), 0.0f, 0.0f);
    }
    return Euler(Clamp(0.65f * pitch, -16.0f, 16.0f), 0.0f, Clamp(-0.55f * roll, -12.0f, 12.0f));
}

} // namespace Tarnwick::Horde::EnemyBodyLook
