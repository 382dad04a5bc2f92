#pragma once

#include "core/horde/EnemySimAgent.h"
#include "engine/scene/Component.h"
#include "vfx/environment/RipplePool.h"

#include <functional>

namespace Tarnwick::Audio {
class AudioManager;
}

namespace Tarnwick::Core {
struct ArenaMapData;
class QuarnFogOfWar;
} // namespace Tarnwick::Core

namespace Tarnwick::VFX {

/// Rings the river wherever the champion or an enemy wades and where rain falls, and plays the champion's splashes.
class QuarnWaterRippleSystem final : public Engine::Component {
public:
    /// Who else disturbs the water. Either may be left out.
    struct Surroundings {
        std::function<Core::EnemyList()> Enemies;
        /// What it hides leaves no rings, which would give an enemy away.
        const Core::QuarnFogOfWar* Fog = nullptr;
    };

    /// Everything it is given must outlive it.
    QuarnWaterRippleSystem(Engine::SceneObject& object, const Core::ArenaMapData& map, const Engine::Transform& player,
                           Audio::AudioManager& audio, Surroundings surroundings);

    /// 0 is off, 1 every other ring, and 2 or more all of them.
    void ApplyVfxQuality(int vfxQuality);
    void ClearAll();
    void SetRainIntensity(float rain01) { _rainIntensity = Clamp01(rain01); }

private:
    struct Wading {
        bool InWater = false;
        float DistanceSinceStep = 0.0f;
        float SecondsToIdleRing = 0.0f;
        float StepSoundCooldown = 0.0f;
    };

    void Update() override;

    void TickChampion(Vec2 position, float dt);
    void TickStride(Vec2 position, Vec2 movement, float speed);
    void TickEnemies(Vec2 champion, float dt);
    void TickRain(Vec2 champion, float dt);
    bool IsWaterInSight(Vec2 point, float revealSeconds) const;
    void SpawnRipple(Vec2 point, RippleShape shape);

    const Core::ArenaMapData& _map;
    const Engine::Transform& _player;
    Audio::AudioManager& _audio;
    Surroundings _surroundings;
    RipplePool _pool;
    int _quality = 2;
    bool _dropNextRing = false;

    Wading _wading;
    Vec2 _lastPlayerPosition{};
    float _footSide = 1.0f;
    float _secondsToEnemyScan = 0.0f;
    std::size_t _enemyScanOffset = 0;
    float _rainIntensity = 0.0f;
    float _secondsToRainRing = 0.0f;
};

} // namespace Tarnwick::VFX
