/*
 * Decides what the champion does next from a snapshot of the fight, without keeping state. With no
 * enemy in the snapshot he wanders around the middle of the arena. Otherwise Evaluate takes
 * bearings on the nearest enemy, steers by them, and then adds the wishes for basic attack, dash
 * and spell independently, so several can be set at once and the caller has to rank them. The
 * other functions here keep his health above a floor.
 */
#include "game/menu/MenuShowcaseAiBrain.h"

#include "core/champion/ZarnCombatLogic.h"

namespace Tarnwick::Game::MenuShowcaseAiBrain {
namespace {

constexpr float DefaultLeashRadius = 18.0f;
constexpr Vec2 North{0.0f, 1.0f};
/// The square of the shortest vector that still counts as a direction.
constexpr float MinDirectionSquared = 0.001f;

// Metres to the nearest enemy.
constexpr float DashAwayDistance = 2.8f;
// Nearer than this he backs off, beyond ApproachDistance he closes in, and in between he mostly
// circles.
constexpr float RetreatDistance = 4.5f;
constexpr float ApproachDistance = 11.0f;
constexpr float BasicAttackRange = 13.5f;

/// Where the champion stands towards the nearest enemy and the middle of the leash.
struct Bearings {
    // North when the enemy is within a centimetre, where dividing by the distance would give no
    // usable direction.
    Vec2 ToEnemy; ///< of unit length
    float EnemyDistance;
    Vec2 FromCenter;
    float CenterDistance;
    float Leash;

    // Divides by CenterDistance, so call it only away from the middle. The callers here first
    // check for more than 0.55 of the leash, which is itself longer than 1 m.
    Vec2 Homeward() const { return -FromCenter / CenterDistance; }
};

Bearings TakeBearings(const MenuShowcaseAiInput& input, Vec2 enemy) {
    const float distance = Length(enemy - input.ZarnPos);
    const Vec2 fromCenter = input.ZarnPos - input.ArenaCenter;
    return {.ToEnemy = distance > 0.01f ? (enemy - input.ZarnPos) / distance : North,
            .EnemyDistance = distance,
            .FromCenter = fromCenter,
            .CenterDistance = Length(fromCenter),
            .Leash = input.ArenaRadius > 1.0f ? input.ArenaRadius : DefaultLeashRadius};
}

// Opposing pulls can nearly cancel out, and a vector that short cannot be normalised reliably.
Vec2 DirectionOr(Vec2 vector, Vec2 fallback) {
    return LengthSquared(vector) > MinDirectionSquared ? Normalize(vector) : fallback;
}

MenuShowcaseAiDecision Wander(const MenuShowcaseAiInput& input) {
    // The target sweeps 6.5 m to either side and 5 m up and down. The factor 1.3 puts the two
    // swings out of step, so the path is no plain ellipse.
    const float angle = 0.65f * input.ElapsedTime;
    const Vec2 target = input.ArenaCenter + Vec2(6.5f * std::cos(angle), 5.0f * std::sin(1.3f * angle));
    const Vec2 way = target - input.ZarnPos;
    // Within half a metre of the target he stands: the default decision has no movement and no
    // wishes.
    if (LengthSquared(way) <= Square(0.5f)) {
        return {};
    }
    return {.MoveDir = Normalize(way), .AimDir = Normalize(way)};
}

/// Kites: always a little sideways, changing sides every few seconds.
Vec2 Steer(const Bearings& bearings, float elapsed) {
    // The sine changes sign every pi / 0.95, about 3.3 seconds, and the strafing side with it.
    const Vec2 strafe = Perpendicular(bearings.ToEnemy) * (std::sin(0.95f * elapsed) >= 0.0f ? 1.0f : -1.0f);
    // Coming home outranks the enemy's distance, or a retreat could carry him ever further out.
    if (bearings.CenterDistance > bearings.Leash) {
        return 0.85f * bearings.Homeward() + 0.35f * strafe;
    }
    if (bearings.EnemyDistance < RetreatDistance) {
        const Vec2 retreat = -0.82f * bearings.ToEnemy + 0.52f * strafe;
        // With a leash of 17.5 m the pull homeward joins in from about 9.6 m, before he reaches
        // the edge.
        return bearings.CenterDistance > 0.55f * bearings.Leash ? retreat + 0.45f * bearings.Homeward() : retreat;
    }
    if (bearings.EnemyDistance > ApproachDistance) {
        return 0.88f * bearings.ToEnemy + 0.3f * strafe;
    }
    return 0.22f * bearings.ToEnemy + 0.8f * strafe;
}

Vec2 EscapeRoute(const Bearings& bearings) {
    const bool nearsLeash = bearings.CenterDistance > 0.65f * bearings.Leash;
    return nearsLeash ? Normalize(bearings.Homeward() - bearings.ToEnemy) : -bearings.ToEnemy;
}

struct Cast {
    int Slot;
    Vec2 Offset;
};

// The first spell that fits wins, so the order of the checks is the order of priority.
std::optional<Cast> ChooseSpell(const MenuShowcaseAiInput& input, const Bearings& bearings) {
    using namespace Core::SpellSlots;
    const float distance = bearings.EnemyDistance;
    Vec2 crowd = input.DenseClusterCenter - input.ZarnPos;
    // A crowd centred on the champion gives no direction to aim in, so the nearest enemy's is
    // used, 3 to 10 m out.
    if (LengthSquared(crowd) < Square(0.2f)) {
        crowd = bearings.ToEnemy * Clamp(distance, 3.0f, 10.0f);
    }

    if (input.CanRecastR) {
        return Cast{R, ClampLength(crowd, 15.0f)};
    }
    if (input.CanCastW && input.EnemiesWithin5m >= 2) {
        return Cast{W, 3.0f * bearings.ToEnemy};
    }
    if (input.CanCastR && distance >= 5.0f && distance <= 16.0f && input.EnemiesWithin14m >= 3) {
        return Cast{R, ClampLength(crowd, 14.0f)};
    }
    if (input.CanCastE && input.EnemiesWithin14m >= 2) {
        return Cast{E, ClampLength(crowd, 10.5f)};
    }
    if (input.CanCastQ && distance <= 15.0f) {
        // An enemy at 15 m is aimed at 12 m out, one at 2 m is aimed at 4 m out.
        return Cast{Q, bearings.ToEnemy * Clamp(distance, 4.0f, 12.0f)};
    }
    return std::nullopt;
}

} // namespace

MenuShowcaseAiDecision Evaluate(const MenuShowcaseAiInput& input) {
    if (!input.NearestEnemyPos) {
        return Wander(input);
    }
    const Bearings bearings = TakeBearings(input, *input.NearestEnemyPos);
    MenuShowcaseAiDecision decision{
        .MoveDir = DirectionOr(Steer(bearings, input.ElapsedTime), bearings.ToEnemy),
        .AimDir = bearings.ToEnemy,
        .WantBasic = bearings.EnemyDistance <= BasicAttackRange,
        .WantDash = input.CanDash && (bearings.EnemyDistance < DashAwayDistance || input.EnemiesWithin5m >= 3),
    };
    if (decision.WantDash) {
        // A dash follows MoveDir, so the escape replaces the steering, which stays as the
        // fallback.
        decision.MoveDir = DirectionOr(EscapeRoute(bearings), decision.MoveDir);
    }
    if (const std::optional<Cast> cast = ChooseSpell(input, bearings)) {
        decision.WantSpellSlot = cast->Slot;
        decision.SpellAimOffset = cast->Offset;
    }
    return decision;
}

// With 1000 maximum health and a fraction of 0.45, 300 becomes 450 and 1200 becomes 1000. A
// maximum below 1 counts as 1.
float ClampImmortalHp(float currentHp, float maxHp, float minFraction) {
    const float ceiling = std::max(maxHp, 1.0f);
    return Clamp(currentHp, ceiling * Clamp(minFraction, 0.1f, 0.95f), ceiling);
}

void EnsureImmortalZarn(Core::ZarnCombatLogic& logic, float minFraction) {
    const float hp = logic.CurrentHp();
    if (hp <= 0.0f) {
        logic.ResetRun();
    } else if (const float target = ClampImmortalHp(hp, logic.Stats().MaxHp(), minFraction); target > hp) {
        logic.Heal(target - hp);
    }
}

} // namespace Tarnwick::Game::MenuShowcaseAiBrain
