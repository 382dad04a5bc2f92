/*
 * Turns a request for one enemy into a spawn: it picks the kind, rolls an elite modifier, takes
 * the strength from the active wave's spec, chooses a place near a portal and hands it all to the
 * simulation. The rolls share one random source, so their order affects the results.
 */
#include "horde/WaveSpawner.h"

#include "core/world/ArenaMapData.h"

namespace Tarnwick::Horde {
namespace {

using Core::EliteModifier;

constexpr float NearestPortal = 24.0f;
constexpr float FarthestPreferredPortal = 64.0f;
constexpr float SpawnJitter = 2.0f;
constexpr std::array EliteModifiers{EliteModifier::Hasted, EliteModifier::Shielded, EliteModifier::Volatile,
                                    EliteModifier::Bulwark};

} // namespace

void WaveSpawner::Spawn(bool isBoss, Vec2 playerPos) {
    const auto definition = Core::EnemyArchetypeDefinition::CreatePreset(PickArchetype(isBoss));
    // The second test covers a boss-tier kind that came from the ordinary weighted pick. Neither
    // case uses up a roll.
    const Core::EnemyStrength strength{.Elite = isBoss || definition.IsBossTier() ? EliteModifier::None : RollElite(),
                                       .HpScale = _waves.ActiveSpec().HpMultiplier,
                                       .DamageScale = _waves.ActiveSpec().DamageMultiplier};
    _sim.SpawnEnemy(definition, PickPosition(playerPos), strength);
}

Core::EnemyArchetypeId WaveSpawner::PickArchetype(bool isBoss) {
    if (isBoss) {
        return _waves.ActiveWaveBossArchetype();
    }
    // The table can ask how many of a kind are alive, so the pick may depend on the field as it
    // stands.
    return Core::WaveCurveTable::PickWeightedArchetype(
        _waves.ActiveSpec(), _random,
        [this](Core::EnemyArchetypeId kind) { return _sim.CountActiveByArchetype(kind); });
}

EliteModifier WaveSpawner::RollElite() {
    if (!_random.Chance(_waves.ActiveSpec().EliteChance)) {
        return EliteModifier::None;
    }
    // With an EliteChance of 0.2, each of the four modifiers comes up in about 5% of rolls.
    return EliteModifiers[_random.NextInt(EliteModifiers.size())];
}

Vec2 WaveSpawner::PickPosition(Vec2 playerPos) {
    // The cursor moves on by one with each spawn, so successive calls pass different values.
    const Vec2 portal =
        _map.PickSafeSpawnPortal(playerPos, NearestPortal, &_random, FarthestPreferredPortal, _spawnQuadCursor++);
    // The axes are jittered separately, so a spawn may lie up to about 2.83 from the portal, at a
    // corner of the square.
    return portal + Vec2{_random.Range(-SpawnJitter, SpawnJitter), _random.Range(-SpawnJitter, SpawnJitter)};
}

} // namespace Tarnwick::Horde
