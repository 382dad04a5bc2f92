/*
 * Runs the dome through three phases, absent, holding and shattering, from the shield and the
 * burrowed flag of each frame. Bind resets the state for a new enemy; Update then picks Hold,
 * Shatter or an immediate removal, and Paint writes the result to the renderer. The dissolve value
 * goes to 0 as the dome forms and to 1 as it breaks up, and the pulse decays after a hit or a
 * break.
 */
#include "horde/views/EnemyShieldDome.h"

#include "core/horde/HordeUtility.h"
#include "vfx/combat/EnemyVfxThemePalette.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Horde {
namespace {

namespace Props = VFX::ZarnShaderProps;
using enum Core::EnemyArchetypeId;

constexpr Engine::PropertyId InteriorColor{"_InteriorColor"};
constexpr Engine::PropertyId GroundHeight{"_GroundHeight"};
constexpr float PlatedStyle = 1.0f;
constexpr float VoidStyle = 2.0f;

// A remainder of 1 or less counts as broken, the same limit that Bind uses for the starting
// dissolve.
bool IsShielded(const Core::EnemySimAgent& agent) {
    return agent.Shield > 1.0f && !agent.IsBurrowed;
}

float ResolveShieldStyle(Core::EnemyArchetypeId archetype) {
    switch (archetype) {
    case VoidSkitterer:
    case QuarnQuellionBoss:
    case MiniBossOrmivaneYshTarra:
    case MiniBossOthMarrek:
    case BossElementalDragon:
    case BossBaronGrummoth: return VoidStyle;
    default: return PlatedStyle;
    }
}

struct DomeColors {
    Color Rim;
    Color Secondary;
    Color Edge;
};

DomeColors ColorsOf(Core::EnemyArchetypeId archetype, const VFX::EnemyThemeColors& theme) {
    switch (archetype) {
    case BossBaronGrummoth:
    case QuarnQuellionBoss: return {{0.66f, 0.2f, 1.0f}, {0.95f, 0.28f, 0.78f}, {0.98f, 0.46f, 0.92f}};
    case SuperMinionMecha:
    case QuarnGolem: return {{0.1f, 0.84f, 1.0f}, {0.98f, 0.76f, 0.24f}, {0.32f, 0.96f, 1.0f}};
    default: return {theme.Rim, theme.Secondary, VFX::Lighten(theme.Secondary, 0.25f)};
    }
}

} // namespace

void EnemyShieldDome::Bind(const Core::EnemySimAgent& agent) {
    // An enemy that arrives shielded starts in Holding, so Hold sees no change of phase and skips
    // its opening pulse. The dome settles from 0.65 in 0.125 s.
    _phase = IsShielded(agent) ? Phase::Holding : Phase::Absent;
    _pulse = 0.0f;
    _dissolve = agent.Shield > 1.0f ? 0.65f : 1.0f;
    _lastShieldAmount = agent.Shield;
    _hitDirection = {};
    // The pose is not put back for other kinds. That works because EnemyViewRegistry reuses a view
    // just for enemies of the kind it was made for.
    if (_dome != nullptr && agent.Def.Id == BossBaronGrummoth) {
        _dome->GetTransform().SetLocalPosition({0.0f, 2.68f, 0.12f});
        _dome->GetTransform().SetLocalScale({4.55f, 5.7f, 4.55f});
    }
    Hide();
}

void EnemyShieldDome::Update(const EnemyFrame& frame) {
    if (_dome == nullptr) {
        return;
    }
    if (IsShielded(frame.Agent)) {
        Hold(frame);
    } else if (frame.Agent.IsBurrowed) {
        // Burrowing drops the dome without a shatter. If the enemy surfaces with its shield, Hold
        // finds a new phase and forms the dome again.
        _phase = Phase::Absent;
    } else if (_phase != Phase::Absent) {
        Shatter(frame);
    }
    // Hold compares against the previous amount, so this must follow it.
    _lastShieldAmount = frame.Agent.Shield;

    SetOverlayActive(_dome, _phase != Phase::Absent);
    if (_phase != Phase::Absent) {
        Paint(frame);
    }
}

void EnemyShieldDome::Hold(const EnemyFrame& frame) {
    if (std::exchange(_phase, Phase::Holding) != Phase::Holding) {
        _pulse = 0.55f;
        _dissolve = 0.78f;
    }
    // A loss of 0.5 or less in a frame makes no ripple by itself. While the hit flash lasts, the
    // pulse is raised to 1 again in each frame.
    if (_lastShieldAmount - frame.Agent.Shield > 0.5f || frame.Agent.HitFlashRemaining > 0.0f) {
        const Vec2 towardsAttacker = Core::DirectionOr(-frame.Agent.LastHitDir, 0.001f, {0.0f, 1.0f});
        _hitDirection = Vec4(frame.Body.InverseTransformDirection(Normalize(ToWorld(towardsAttacker, 0.35f))), 1.0f);
        _pulse = 1.0f;
    }
    _dissolve = FadeTowards(_dissolve, 0.0f, 5.2f, frame.Dt);
    // Unlike the dissolve, the pulse stays where it is when time stops, so a ripple remains
    // visible in a still picture.
    _pulse = MoveTowards(_pulse, 0.0f, 4.5f * frame.Dt);
}

void EnemyShieldDome::Shatter(const EnemyFrame& frame) {
    if (std::exchange(_phase, Phase::Shattering) == Phase::Holding) {
        _pulse = 1.0f;
        // A dome broken while it was still forming keeps its higher dissolve and doesn't turn
        // solid again first. From 0.08 the break-up takes about 0.25 s.
        _dissolve = std::max(_dissolve, 0.08f);
    }
    _pulse = FadeTowards(_pulse, 0.0f, 3.0f, frame.Dt);
    _dissolve = FadeTowards(_dissolve, 1.0f, 3.6f, frame.Dt);
    if (_dissolve >= 0.99f) {
        _phase = Phase::Absent;
    }
}

void EnemyShieldDome::Paint(const EnemyFrame& frame) const {
    const VFX::EnemyThemeColors theme = VFX::EnemyVfxThemePalette::Get(frame.Agent.Def.Theme);
    const DomeColors colors = ColorsOf(frame.Agent.Def.Id, theme);

    Engine::PropertyBlock& block = _dome->Properties();
    block.SetFloat(Props::ShieldStyle, ResolveShieldStyle(frame.Agent.Def.Id));
    block.SetColor(Props::RimColor, colors.Rim);
    block.SetColor(Props::SecondaryColor, colors.Secondary);
    block.SetColor(Props::GroundColor, Lerp(theme.Rim, theme.Secondary, 0.45f));
    block.SetColor(InteriorColor, theme.Core.WithAlpha(0.04f));
    block.SetFloat(Props::Pulse, _pulse);
    block.SetFloat(Props::Dissolve, _dissolve);
    block.SetColor(Props::DissolveEdgeColor, colors.Edge);
    block.SetVector(Props::HitDir, _hitDirection);
    block.SetFloat(GroundHeight, frame.GroundY);
    block.SetFloat(Props::Alpha, 0.92f);
}

} // namespace Tarnwick::Horde
