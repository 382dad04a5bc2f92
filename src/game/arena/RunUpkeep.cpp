/*
 * Moves the run's clock, streak, items and fountain healing forward, then brings brush, hazard and
 * status visuals into line with the simulation. Each tick takes one of three paths: an ended run
 * resets the threat ring, a paused one advances nothing, and any other advances by dt. The visual
 * sync closes all three, so it shows the state that this tick has just produced.
 */
#include "game/arena/RunUpkeep.h"

#include "audio/AudioManager.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/ItemPassives.h"
#include "game/arena/RunProgress.h"
#include "player/animation/ZarnAnimationDriver.h"

namespace Tarnwick::Game {
namespace {

constexpr float FountainHealInterval = 0.5f;
constexpr float FountainHealShare = 0.035f;

} // namespace

void RunUpkeep::Tick(float dt) {
    if (_progress.Ended) {
        _stage.ThreatRing.ResetVisuals();
    } else if (!_stage.TimeController.IsPaused()) {
        AdvanceRun(dt);
    }
    SyncPresentation();
}

void RunUpkeep::AdvanceRun(float dt) {
    Core::ZarnCombatLogic& logic = _stage.Champion.Logic();
    const Core::HordeSimulationCore& horde = _stage.Enemies.Sim();
    const Core::WavePhase phase = _stage.Enemies.Waves().Phase();

    _progress.Elapsed += dt;
    logic.Massacre().Tick(dt, phase == Core::WavePhase::Intermission);
    // Follows the streak's tick so that the stats get this frame's buffs and not the last one's.
    logic.Massacre().ApplyStatBuffs(logic.Stats());
    _items.Tick(dt);
    _progress.Inventory.Tick(dt);
    HealInFountain(dt);

    if (_stage.CameraRig != nullptr) {
        _stage.CameraRig->SetHordeDensityZoom(horde.ActiveCount());
    }
    _stage.ThreatRing.TickAndSync(dt, phase == Core::WavePhase::Fighting && !logic.IsDead(), horde.ActiveAgents());
    _audio.TickZarnIdleVoice(true);
}

void RunUpkeep::HealInFountain(float dt) {
    const bool rests = _stage.Enemies.Waves().Phase() == Core::WavePhase::Intermission &&
                       _stage.Map->IsInFountain(ToGround(_stage.Champion.GetTransform().Position()));
    // Leaving the fountain or the intermission drops the time gathered so far, so short visits do
    // not add up to a heal.
    _fountainHealTick = rests ? _fountainHealTick + dt : 0.0f;
    if (_fountainHealTick >= FountainHealInterval) {
        // Starts again from zero, without the overshoot, so a frame heals at most once. With dt at
        // 0.2 the heal comes at 0.6 seconds, and a champion with 1000 maximum health gains 35.
        _fountainHealTick = 0.0f;
        _stage.Champion.Logic().Heal(FountainHealShare * _stage.Champion.Stats().MaxHp());
    }
}

void RunUpkeep::SyncPresentation() const {
    Core::HordeSimulationCore& horde = _stage.Enemies.Sim();
    horde.SetPlayerBrushId(_stage.FogOfWar.PlayerBrushId());
    _stage.HazardZones.SyncZones(horde.ActiveHazardZones(), _stage.Map.get(), _stage.FogOfWar.Fog());
    _stage.Champion.AnimDriver().SetBrushStealthVisual(_stage.FogOfWar.IsPlayerInBrush());
    _stage.StatusRig.Sync(_stage.Champion.Logic());
}

} // namespace Tarnwick::Game
