#pragma once

#include "base/Random.h"
#include "core/horde/HordeSimulationCore.h"
#include "core/waves/WaveDirectorLogic.h"

namespace Tarnwick::Horde {

/// Chooses and places the enemies that the wave director releases.
class WaveSpawner {
public:
    WaveSpawner(const Core::ArenaMapData& map, Core::HordeSimulationCore& sim, const Core::WaveDirectorLogic& waves,
                Random& random)
        : _map(map), _sim(sim), _waves(waves), _random(random) {}

    void Spawn(bool isBoss, Vec2 playerPos);

private:
    Core::EnemyArchetypeId PickArchetype(bool isBoss);
    Core::EliteModifier RollElite();
    Vec2 PickPosition(Vec2 playerPos);

    const Core::ArenaMapData& _map;
    Core::HordeSimulationCore& _sim;
    const Core::WaveDirectorLogic& _waves;
    Random& _random;
    /// Takes the four quarters around the champion in turn, so that the horde closes in from every side.
    int _spawnQuadCursor = 0;
};

} // namespace Tarnwick::Horde
