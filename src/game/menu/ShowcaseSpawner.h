#pragma once

#include "base/Vector.h"

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Core {
struct ArenaMapData;
class HordeSimulationCore;
} // namespace Tarnwick::Core

namespace Tarnwick::Game {

/// Keeps the fight behind the menu supplied with weakened enemies of the first wave, from all sides in turn.
class ShowcaseSpawner {
public:
    static constexpr int MinAliveMobs = 10;
    static constexpr int TargetAliveMobs = 14;
    static constexpr int MaxAliveMobs = 16;

    ShowcaseSpawner(Core::HordeSimulationCore& horde, const Core::ArenaMapData& map, Random& random)
        : _horde(horde), _map(map), _random(random) {}

    /// Stops short at `MaxAliveMobs`.
    void SpawnWave1Pack(int count, Vec2 champion);
    /// Counts the enemies now and then, and tops them up.
    void Tick(float dt, Vec2 champion);

private:
    Vec2 PickSpot(Vec2 champion, float clearance);

    Core::HordeSimulationCore& _horde;
    const Core::ArenaMapData& _map;
    Random& _random;
    float _untilCount = 0.0f;
    std::size_t _spawned = 0;
};

} // namespace Tarnwick::Game
