/*
 * Hands the applied settings on to the parts of a running arena: enemies, effects, culling,
 * camera, damage numbers, input and screens. One handler does all of it each time the signal is
 * raised, and keeps no copy of the settings.
 */
#include "game/arena/LiveSettings.h"

#include "engine/platform/PlatformFacts.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "game/fight/FightBudget.h"
#include "persistence/SettingsRuntime.h"
#include "player/input/PlayerInputRouter.h"

namespace Tarnwick::Game {
namespace {

void ApplyLiveSettings(const Persistence::SettingsData& settings, const ArenaStage& stage) {
    // The budget depends on the platform as well as on the settings, so the same choice may give
    // other limits on a mobile device.
    const FightBudget budget = FightBudget::Of(settings, stage.Champion.GetContext().Platform.IsMobile);
    stage.Enemies.SetQualityBudget(budget.EnemyCap, budget.DeathShards);
    stage.Vfx.ApplyVfxQuality(settings.VfxQuality);
    stage.Atmosphere.ApplyQualityPreset(settings.VfxQuality);
    stage.Ripples.ApplyVfxQuality(settings.VfxQuality);
    stage.Culler.ApplyMobileCulling(budget.TighterCulling);

    // The stage may have no camera rig; the other settings still apply then.
    if (stage.CameraRig != nullptr) {
        stage.CameraRig->SetShakeIntensity(settings.ScreenShake);
        stage.CameraRig->SetLookAheadScale(settings.CameraLookAhead);
        stage.CameraRig->SetZoomEnabled(settings.CameraZoomEnabled);
    }
    stage.DamageNumbers.SetNumbersEnabled(settings.ShowDamageNumbers);
    stage.Champion.InputRouter().ApplySettings(settings);
}

} // namespace

Connection FollowLiveSettings(const Persistence::SettingsRuntime& settings, const ArenaStage& stage,
                              const ArenaScreens& screens) {
    // The handler refers to all three arguments, so they must outlive the returned connection.
    return settings.OnSettingsApplied.Connect([&](const Persistence::SettingsData& applied) {
        // This comes from the runtime's shadow profile and not from the applied data, which is all
        // that ApplyLiveSettings receives.
        stage.Culler.SetEnvironmentShadowsEnabled(settings.ShadowProfile().EnvironmentCliffShadows);
        ApplyLiveSettings(applied, stage);
        screens.ApplySettings(applied);
    });
}

} // namespace Tarnwick::Game
