#pragma once

#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "horde/BlastConeManager.h"
#include "horde/HordeSimulationManager.h"
#include "player/camera/CameraRigController.h"
#include "player/combat/ZarnCombatController.h"
#include "player/status/ZarnStatusVfxRig.h"
#include "progression/PickupManager.h"
#include "vfx/combat/DamageNumberPool.h"
#include "vfx/combat/EnemyBeamPool.h"
#include "vfx/combat/EnemyHazardZonePool.h"
#include "vfx/combat/GroundTelegraphPool.h"
#include "vfx/combat/VfxPoolManager.h"
#include "vfx/combat/ZarnThreatRingVisual.h"
#include "vfx/environment/QuarnAtmosphereController.h"
#include "vfx/environment/QuarnChunkCuller.h"
#include "vfx/environment/QuarnFogOfWarRenderer.h"
#include "vfx/environment/QuarnWaterRippleSystem.h"

namespace Tarnwick::Game {

struct GameServices;

/// Everything of a run that stands in the world, in the order it is built. The scene owns the components.
class ArenaStage {
public:
    /// Adds most of the components to `host`.
    ArenaStage(Engine::SceneObject& host, GameServices& services);

    /// Puts the champion on the fountain, facing the field, with the camera on him.
    void SendChampionHome();
    /// Removes whatever the last run left lying about, except the horde.
    void ClearWorld();

    /// For whoever places the camera by hand: while it is set, the scenery is culled and comes alive around this.
    std::optional<VFX::ViewFocus> FocusOverride;

    const std::shared_ptr<const Core::ArenaMapData> Map;
    Core::RunTimeController TimeController;
    /// Null in a scene without a camera.
    Player::CameraRigController* const CameraRig;
    Player::ZarnCombatController& Champion;
    Player::ZarnStatusVfxRig& StatusRig;
    VFX::ZarnThreatRingVisual& ThreatRing;
    Horde::HordeSimulationManager& Enemies;
    Horde::BlastConeManager& BlastCones;
    VFX::QuarnFogOfWarRenderer& FogOfWar;
    Progression::PickupManager& Pickups;
    VFX::QuarnChunkCuller& Culler;
    VFX::QuarnWaterRippleSystem& Ripples;
    VFX::QuarnAtmosphereController& Atmosphere;
    VFX::VfxPoolManager& Vfx;
    VFX::GroundTelegraphPool& Telegraphs;
    VFX::EnemyHazardZonePool& HazardZones;
    VFX::EnemyBeamPool& Beams;
    VFX::DamageNumberPool& DamageNumbers;

private:
    VFX::ViewFocusSource Focus() const;
    void SyncSkinVfxToScene();

    Connection _skinBound;
};

} // namespace Tarnwick::Game
