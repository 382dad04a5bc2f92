#pragma once

#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "game/fight/CombatEffects.h"
#include "horde/HordeSimulationManager.h"
#include "player/combat/ZarnCombatController.h"
#include "player/status/ZarnStatusVfxRig.h"
#include "vfx/environment/QuarnChunkCuller.h"

namespace Tarnwick::Persistence {
class SettingsRuntime;
}

namespace Tarnwick::Game {

struct GameServices;

/// The arena's champion, horde and effects, wired to fight for show: no sound, no rewards, and no death.
class ShowcaseStage {
public:
    /// Adds most of the components to `host`. The scene owns them.
    ShowcaseStage(Engine::SceneObject& host, GameServices& services);

    /// The ground under the champion.
    Vec3 ChampionGround() const;
    /// Stops the fight where it is and takes it out of sight, or brings it back.
    void SetSuspended(bool suspended);

    const std::shared_ptr<const Core::ArenaMapData> Map;
    /// It does not drive the engine's time scale.
    Core::RunTimeController TimeController;
    Player::ZarnCombatController& Champion;
    Player::ZarnStatusVfxRig& StatusRig;
    VFX::VfxPoolManager& Vfx;
    VFX::GroundTelegraphPool& Telegraphs;
    /// Null in a scene without scenery.
    Engine::SceneObject* const Environment;
    VFX::QuarnChunkCuller& Culler;
    Horde::HordeSimulationManager& Enemies;

private:
    void StrengthenChampion() const;
    void WireChampionHits();
    void WireChampionEffects();
    void WireEnemies();
    void SyncSkinVfx() const;
    void ApplySettings(const Persistence::SettingsRuntime& settings) const;
    Vec3 OnGround(Vec2 position) const { return ToWorld(position, Map->SampleHeight(position)); }

    CombatEffects _effects;
    Connections _connections;
};

} // namespace Tarnwick::Game
