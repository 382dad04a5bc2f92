#pragma once

#include "core/horde/EnemySimAgent.h"

#include <optional>
#include <vector>

namespace Tarnwick::Core {

class EnemyDamage;
class EnemyStore;
struct ArenaMapData;
struct HordeEvents;

/// How an enemy slid during one step.
struct KnockbackSlide {
    float Speed = 0.0f;               ///< As the step began.
    std::optional<Vec2> WallNormal{}; ///< Of the wall that stopped it.
};

/// Movement that enemies do not choose: being knocked back, pulled, pushed out of walls and slammed into them.
class EnemyKnockback {
public:
    static constexpr float WallSlamMinKnockbackSpeed = 5.5f;
    static constexpr float WallSlamCooldownDuration = 0.45f;

    EnemyKnockback(const ArenaMapData& map, HordeEvents& events, EnemyStore& store, EnemyDamage& damage);

    void SetWallSlamDamageMultiplier(float multiplier) { _slamDamageMultiplier = multiplier; }
    void SetWallSlamBonusStunSeconds(float seconds) { _slamBonusStun = seconds; }

    /// Opens an enemy's step: carries it along its knockback, which fades.
    KnockbackSlide Slide(EnemySimAgent& agent, float dt) const;
    /// Closes an enemy's step: pushes it out of walls, and slams it if it slid into one fast enough.
    void Settle(EnemySimAgent& agent, const KnockbackSlide& slide);
    /// Announces the step's slams and deals their damage.
    void ApplyWallSlams();
    void ClearWallSlams() { _slams.clear(); }

    void PullTowards(Vec2 center, float radius, float pullStep);

private:
    struct PendingWallSlam {
        int EnemyId = 0;
        Vec2 Pos{};
        Vec2 Normal{};
        float Damage = 0.0f;
    };

    void Slam(EnemySimAgent& agent, Vec2 wallNormal);

    const ArenaMapData& _map;
    HordeEvents& _events;
    EnemyStore& _store;
    EnemyDamage& _damage;
    std::vector<PendingWallSlam> _slams;
    float _slamDamageMultiplier = 1.0f;
    float _slamBonusStun = 0.0f;
};

} // namespace Tarnwick::Core
