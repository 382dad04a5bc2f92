#pragma once

#include "base/Vector.h"

#include <optional>

namespace Tarnwick::Core {
class ZarnCombatLogic;
}

namespace Tarnwick::Game {

/// The fight as the champion sees it. Positions are on the ground.
struct MenuShowcaseAiInput {
    Vec2 ZarnPos{};
    /// The circle that he is kept in. A radius of 1 or less means 18 m.
    Vec2 ArenaCenter{};
    float ArenaRadius = 0.0f;
    std::optional<Vec2> NearestEnemyPos{};
    /// The middle of the enemies within 14 m, or the nearest enemy when there are none.
    Vec2 DenseClusterCenter{};
    int EnemiesWithin5m = 0;
    int EnemiesWithin14m = 0;
    bool CanCastQ = false;
    bool CanCastW = false;
    bool CanCastE = false;
    bool CanCastR = false;
    bool CanRecastR = false;
    bool CanDash = false;
    float ElapsedTime = 0.0f;
};

/// Act on one wish at most: the dash, else the spell, else the basic attack.
struct MenuShowcaseAiDecision {
    Vec2 MoveDir{}; ///< of unit length, or zero to stand; a dash goes this way too
    Vec2 AimDir{0.0f, 1.0f};
    Vec2 SpellAimOffset{0.0f, 6.0f}; ///< from the champion
    bool WantBasic = false;
    bool WantDash = false;
    std::optional<int> WantSpellSlot{};
};

/// Plays the champion behind the menu. It has no memory: the same input gives the same decision.
namespace MenuShowcaseAiBrain {

inline constexpr float DefaultMinImmortalHpFraction = 0.45f;

MenuShowcaseAiDecision Evaluate(const MenuShowcaseAiInput& input);

/// `minFraction` counts within 0.1..0.95.
float ClampImmortalHp(float currentHp, float maxHp, float minFraction = DefaultMinImmortalHpFraction);
/// Heals the champion up to that floor. One who has died all the same starts afresh.
void EnsureImmortalZarn(Core::ZarnCombatLogic& logic, float minFraction = DefaultMinImmortalHpFraction);

} // namespace MenuShowcaseAiBrain
} // namespace Tarnwick::Game
