#pragma once

#include "base/Vector.h"
#include "core/horde/EnemyArchetypeDefinition.h"

#include <algorithm>
#include <span>

namespace Tarnwick::Core {

/// Any modifier but `None` makes an enemy an elite: tougher, harder-hitting and worth more.
enum class EliteModifier {
    None,
    Hasted,   ///< Moves faster.
    Shielded, ///< Spawns with an extra shield.
    Volatile, ///< Explodes when it dies.
    Bulwark,  ///< Tougher still than other elites.
};

/// An attack that plays out over several steps, during which the enemy does not steer.
enum class EnemyActionState { None, Dashing, Leaping, ChannelingBeam, ChannelingCone, Burrowing };

enum class EnemyMacroMode {
    Hunt, ///< Goes for the champion.
    Roam, ///< Wanders between patrol points until something alerts it.
};

/// One simulated enemy. Agents are reused, so remember an enemy by its `Id`, never by its address.
/// Vectors lie on the ground plane; distances are metres and timers seconds.
struct EnemySimAgent {
    /// How long a Gloom mark lasts.
    static constexpr float GloomDuration = 6.0f;
    /// How long fighting keeps an enemy visible through the fog.
    static constexpr float CombatRevealDuration = 1.2f;

    int Id = 0;         ///< Counted from 1 and never reused.
    bool Alive = false; ///< Turns false when the death is announced, or the horde cleared.
    EnemyArchetypeDefinition Def{};
    EliteModifier Elite = EliteModifier::None;

    Vec2 Position{};
    Vec2 Facing{0.0f, -1.0f};
    Vec2 KnockbackVel{};
    Vec2 LastHitDir{1.0f, 0.0f}; ///< From the origin of the last hit towards the enemy.

    float Hp = 0.0f;
    float MaxHp = 0.0f;
    float Shield = 0.0f;
    float HpScale = 1.0f;     ///< As given at spawn, without the elite factor.
    float DamageScale = 1.0f; ///< Includes the elite factor.

    float AttackCdRemaining = 0.0f;
    float WindupRemaining = 0.0f;
    Vec2 WindupTarget{}; ///< The aim, locked when the wind-up starts.
    EnemyAttackKind PendingAttack{};

    float FearRemaining = 0.0f;
    float StunRemaining = 0.0f;
    float WallSlamCooldown = 0.0f;

    float FlankSign = 1.0f;         ///< +1 or -1: the side it flanks to.
    float SurroundSlotAngle = 0.0f; ///< Radians: its place on the ring around the champion.
    EnemyMacroMode MacroMode = EnemyMacroMode::Hunt;
    Vec2 PatrolTarget{};
    float RoamElapsed = 0.0f;
    bool IsStealthPatrolling = false; ///< It has lost the champion in a brush.
    float StealthPatrolPauseRemaining = 0.0f;
    float RevealRemaining = 0.0f; ///< Visible through the fog while above 0.
    Vec2 StuckCheckPos{};
    float StuckTimer = 0.0f;

    float SlowRemaining = 0.0f;
    float PostFearSlowDuration = 0.0f; ///< The slow that sets in when the current fear ends.
    float GloomRemaining = 0.0f;
    float HitFlashRemaining = 0.0f;
    int BossPatternIndex = 0;
    bool MarkedForDeath = false; ///< Out of health, waiting for the outermost damage call to end.

    EnemyActionState ActionState = EnemyActionState::None;
    EnemyAttackKind ActiveActionKind{};
    float ActionRemaining = 0.0f;
    float ActionDuration = 0.0f;
    float ActionTickTimer = 0.0f;
    Vec2 ActionStartPos{};
    Vec2 ActionTargetPos{};
    Vec2 ActionDir{};
    float ActionParam = 0.0f; ///< A dash's speed, or a beam's or cone's reach.
    float ActionWidth = 0.0f; ///< A beam's width, or a cone's full angle in degrees.
    int ActionSubStep = 0;
    bool ActionHitPlayer = false; ///< This part of the dash has already hit.
    bool IsBurrowed = false;
    float BurrowFleeTimer = 0.0f; ///< How long the champion has stayed out of a stationary enemy's reach.
    float LeapProgress = 0.0f;    ///< 0..1 along a leap, else 0.

    float MoveSpeedCurrent = 0.0f; ///< Measured over the last step; drives the run animation.

    bool IsElite() const { return Elite != EliteModifier::None; }
    /// Whether damage and queries still count this enemy.
    bool IsTargetable() const { return Alive && !MarkedForDeath; }
    float ScaledAttackDamage() const { return Def.AttackDamage * DamageScale; }

    /// Keeps the enemy visible through the fog for at least that long.
    void Reveal(float seconds) { RevealRemaining = std::max(RevealRemaining, seconds); }

    void CancelActiveAction() {
        ActionState = EnemyActionState::None;
        ActionRemaining = 0.0f;
        IsBurrowed = false;
        LeapProgress = 0.0f;
    }

    /// Breaks off the wind-up and any action. The attack's cooldown stays spent.
    void Interrupt() {
        WindupRemaining = 0.0f;
        CancelActiveAction();
    }
};

/// Enemies in spawn order. The view lasts until the next spawn or death, so deal no damage while walking it.
using EnemyList = std::span<const EnemySimAgent* const>;

} // namespace Tarnwick::Core
