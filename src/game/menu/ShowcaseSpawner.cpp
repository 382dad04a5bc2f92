/*
 * Tops up the horde around the champion at intervals. Tick counts the active enemies when its
 * timer runs out, spawns a pack sized by how many are missing, and picks the next wait. The
 * running number of spawns chooses both the kind of enemy and its side, so the sequence carries on
 * from pack to pack.
 */
#include "game/menu/ShowcaseSpawner.h"

#include "base/Random.h"
#include "core/horde/HordeSimulationCore.h"
#include "core/world/ArenaMapData.h"

namespace Tarnwick::Game {
namespace {

using enum Core::EnemyArchetypeId;

// Taken in turn, so the doubled entry makes half of the enemies melee minions.
constexpr std::array Wave1Pool{MeleeMinion, MeleeMinion, CasterMinion, VoidSkitterer};
constexpr Core::EnemyStrength Weakened{.HpScale = 0.72f, .DamageScale = 0.45f};

constexpr int LargestPack = 5;
constexpr int TricklePack = 2;
constexpr float SecondsAfterLargePack = 0.85f;
constexpr float SecondsAfterTrickle = 1.6f;
constexpr float SecondsWhileFull = 0.75f;

/// Successive multiples spread evenly around the circle.
constexpr float GoldenAngle = 2.3999631f;
constexpr float AngleJitter = 0.25f;
// Metres.
constexpr float NearestSpawn = 12.0f;
constexpr float FarthestSpawn = 21.0f;
constexpr float StageHalfExtent = 28.0f;
constexpr float TooClose = 8.0f;
constexpr float PushedOutTo = 13.0f;
constexpr float WallMargin = 0.3f;

} // namespace

void ShowcaseSpawner::SpawnWave1Pack(int count, Vec2 champion) {
    for (; count > 0 && _horde.ActiveCount() < MaxAliveMobs; --count, ++_spawned) {
        const auto& enemy = Core::EnemyArchetypeDefinition::CreatePreset(Wave1Pool[_spawned % Wave1Pool.size()]);
        _horde.SpawnEnemy(enemy, PickSpot(champion, enemy.Radius + WallMargin), Weakened);
    }
}

void ShowcaseSpawner::Tick(float dt, Vec2 champion) {
    // The timer starts at zero, so the first tick already counts.
    _untilCount -= dt;
    if (_untilCount > 0.0f) {
        return;
    }
    if (const int alive = _horde.ActiveCount(); alive < MinAliveMobs) {
        // Below 10 alive at least 5 are missing from 14, so this comes to a pack of 5: with 6
        // alive, 8 are missing and 5 come.
        SpawnWave1Pack(std::min(TargetAliveMobs - alive, LargestPack), champion);
        _untilCount = SecondsAfterLargePack;
    } else if (alive < TargetAliveMobs) {
        // With 13 alive this makes 15, over the target but under the cap of 16.
        SpawnWave1Pack(TricklePack, champion);
        _untilCount = SecondsAfterTrickle;
    } else {
        _untilCount = SecondsWhileFull;
    }
}

Vec2 ShowcaseSpawner::PickSpot(Vec2 champion, float clearance) {
    const float angle = static_cast<float>(_spawned) * GoldenAngle + _random.Range(-AngleJitter, AngleJitter);
    const Vec2 side = UnitFromRadians(angle);
    const Vec2 wanted = champion + side * _random.Range(NearestSpawn, FarthestSpawn);
    // Clamping to the stage and moving to walkable ground can both bring the spot nearer to the
    // champion than the 12 m drawn, hence the check below.
    const Vec2 spot = _map.ResolveNearestWalkable(glm::clamp(wanted, -StageHalfExtent, StageHalfExtent), clearance);

    const Vec2 offset = spot - champion;
    if (LengthSquared(offset) >= Square(TooClose)) {
        return spot;
    }
    // A spot almost on top of him has no direction of its own, so the side drawn above serves
    // instead.
    const Vec2 away = LengthSquared(offset) > Square(0.1f) ? Normalize(offset) : side;
    return _map.ResolveNearestWalkable(champion + away * PushedOutTo, clearance);
}

} // namespace Tarnwick::Game
