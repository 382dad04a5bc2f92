#pragma once

#include "core/horde/EnemyArchetypeId.h"
#include "core/horde/EnemyAttackKind.h"
#include "core/horde/EnemyVfxTheme.h"

#include <string_view>

namespace Tarnwick::Core {

/// How an enemy approaches the champion.
enum class EnemySteeringStyle {
    DirectSurround,     ///< Heads for its own slot on a ring around the champion.
    RangedKite,         ///< Backs off when the champion comes close.
    FastFlank,          ///< Curves in from one side.
    PounceHunter,       ///< Curves in like a flanker.
    SlowJuggernaut,     ///< Takes a slot on the ring.
    ArtilleryHold,      ///< Stops as soon as it has the range.
    StationaryBurrower, ///< Never walks; tunnels after a champion who stays away.
};

/// What all enemies of one kind share. Distances are metres, times seconds.
struct EnemyArchetypeDefinition {
    EnemyArchetypeId Id{};
    std::string_view DisplayName{};
    float BaseHp = 0.0f; ///< Before the wave's scale and the elite factor.
    float MoveSpeed = 0.0f;
    float Radius = 0.0f;
    float AttackRange = 0.0f; ///< Distance at which a wind-up may start.
    float AttackDamage = 0.0f;
    float AttackCooldown = 0.0f; ///< From the start of one wind-up to the start of the next.
    float WindupTime = 0.0f;
    int GoldReward = 0;
    int XpReward = 0;
    EnemyAttackKind PrimaryAttack{}; ///< Bosses and mini-bosses open with it, then cycle through two more.
    bool IsBoss = false;
    bool IsMiniBoss = false;
    float VisualScale = 1.0f;
    float TargetVisualHeight = 0.0f;  ///< Height the model is fitted to.
    float KnockbackResistance = 0.0f; ///< 0..1; weakens pulls too.
    float DamageReduction = 0.0f;     ///< Fraction of non-true damage removed; counts up to 0.5.
    float BaseShieldRatio = 0.0f;     ///< Shield at spawn, as a fraction of maximum health.
    EnemySteeringStyle Steering{};
    EnemyVfxTheme Theme{};
    EnemyArchetypeId SplitOnDeathArchetype{};
    int SplitOnDeathCount = 0;
    int MaxConcurrentCap = 0; ///< Waves pick the kind only while fewer are alive; 0 for no limit.

    /// The preset of a kind. An unknown id yields that of `QuarnQuellionBoss`.
    static EnemyArchetypeDefinition CreatePreset(EnemyArchetypeId id);

    bool IsBossTier() const { return IsBoss || IsMiniBoss; }
    bool IsStationary() const { return Steering == EnemySteeringStyle::StationaryBurrower; }
};

} // namespace Tarnwick::Core
