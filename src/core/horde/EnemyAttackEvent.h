#pragma once

#include "base/Vector.h"
#include "core/horde/EnemyArchetypeId.h"
#include "core/horde/EnemyAttackKind.h"
#include "core/horde/EnemyVfxTheme.h"
#include "core/horde/PlayerHitEffect.h"

namespace Tarnwick::Core {

/// An attack going off. The listener tests its shape against the champion and launches its projectiles and summons.
/// Charges, leaps, tunnelling and channels are the exception: the simulation lands those hits itself.
struct EnemyAttackEvent {
    int EnemyId = 0;
    EnemyArchetypeId Archetype{};
    EnemyAttackKind Kind{};
    Vec2 Origin{};
    Vec2 Target{};
    Vec2 Direction{}; ///< Unit length.
    float Damage = 0.0f;
    float Radius = 0.0f;
    float Length = 0.0f;
    float Width = 0.0f;
    float ConeAngleDeg = 0.0f; ///< The full opening.
    EnemyVfxTheme Theme{};
    PlayerHitEffect HitEffect{}; ///< What the champion suffers if it connects.
};

} // namespace Tarnwick::Core
