#pragma once

#include "core/horde/AttackAnnouncer.h"
#include "core/horde/EnemySimAgent.h"

#include <optional>

namespace Tarnwick::Core {

/// Where a wind-up locks its aim.
enum class AttackAim {
    Champion,
    Lead,    ///< Ahead of a running champion, for what is lobbed.
    Landing, ///< As far towards the champion as a leap carries.
};

/// What the ground shows during the wind-up. It starts at the attacker, or lies on the aim when that is not `Champion`.
struct AttackWarning {
    EnemyTelegraphShape Shape{};
    AttackArea Area{};
    std::optional<EnemyVfxTheme> Theme{}; ///< The attacker's own when empty.
};

/// The action that follows the wind-up.
struct AttackAction {
    EnemyActionState State = EnemyActionState::None;
    float Seconds = 0.0f;
    float Param = 0.0f; ///< See `EnemySimAgent::ActionParam`.
    float Width = 0.0f; ///< See `EnemySimAgent::ActionWidth`.
};

enum class StrikeTarget {
    Champion, ///< Where the champion is by now.
    Aim,      ///< Where the wind-up aimed.
    Self,     ///< Around the attacker; a knockback throws outwards.
    Ahead,    ///< The area's length in front of the attacker.
};

/// The attack event raised as the wind-up ends.
struct AttackStrike {
    StrikeTarget Target{};
    AttackArea Area{};
    bool FromBodyEdge = false; ///< The attacker's own radius adds to the area's.
    float DamageFactor = 1.0f;
    PlayerCcKind CcKind = PlayerCcKind::None;
    float CcDuration = 0.0f;
    float KnockbackSpeed = 0.0f;
};

/// One kind of attack, from wind-up to release. A warning is drawn to be read at a glance and need not match the
/// strike's size.
struct EnemyAttackProfile {
    EnemyAttackKind Kind{};
    AttackAim Aim = AttackAim::Champion;
    std::optional<AttackWarning> Warning{};
    AttackAction Action{};
    bool LeavesMagma = false;
    std::optional<AttackStrike> Strike{};

    static const EnemyAttackProfile& Of(EnemyAttackKind kind);
};

/// The share of an attack's damage in each tick of a channel.
inline constexpr float BeamTickDamageFactor = 0.42f;
inline constexpr float BreathTickDamageFactor = 0.45f;

/// The enemy's next attack. Bosses and mini-bosses move on through their cycle of three.
EnemyAttackKind SelectAttackKind(EnemySimAgent& agent);

} // namespace Tarnwick::Core
