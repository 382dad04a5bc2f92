/*
 * Builds the in-run interface on one canvas and keeps it in step with the run. Player commands
 * leave through callbacks, which act on the stage directly where that is enough and otherwise go
 * to the actions that the run supplies. State comes the other way: Refresh hands the HUD and the
 * touch controls a fresh view of the stage and the progress, and ApplySettings passes on the
 * player's choices. The callbacks hold references, so the stage, the services and this object must
 * stay where they are while the nodes live.
 */
#include "game/arena/ArenaScreens.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/PlatformFacts.h"
#include "game/GameServices.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/RunProgress.h"
#include "player/input/PlayerInputRouter.h"
#include "player/recall/ZarnRecallController.h"
#include "ui/toolkit/Panels.h"

namespace Tarnwick::Game {
namespace {

using Engine::Place;

constexpr float AutoAimRange = 24.0f;

// Gives a unit vector even when the champion's forward has almost no extent on the ground. Below a
// length of 0.01 (1e-4 squared) normalizing would be unreliable, so it falls back to {0, 1}.
Vec2 FacingOf(const Engine::Transform& champion) {
    const Vec2 forward = ToGround(champion.Forward());
    return LengthSquared(forward) > 1e-4f ? Normalize(forward) : Vec2{0.0f, 1.0f};
}

// With the assist on, aims at the nearest enemy that the search accepts; with it off, or with no
// such enemy, aims where the champion faces. The result is a unit vector either way.
Vec2 GetSmartAutoAimDir(const ArenaStage& stage, const Persistence::SettingsData& settings) {
    const Vec2 position = ToGround(stage.Champion.GetTransform().Position());
    if (settings.TouchAutoAimAssist) {
        const auto nearest = stage.Enemies.Sim().FindNearestEnemyId(
            position, AutoAimRange, {.RequireLineOfSight = true, .Fog = stage.FogOfWar.Fog()});
        // An enemy within 0.1 of the champion gives no dependable direction. An offset of {0.05,
        // 0} has the square 0.0025 and falls through to the facing, while {3, 4} has 25 and gives
        // {0.6, 0.8}.
        if (nearest && DistanceSquared(position, nearest->Position) > 0.01f) {
            return Normalize(nearest->Position - position);
        }
    }
    return FacingOf(stage.Champion.GetTransform());
}

UI::HudActions HudActionsOf(const ArenaStage& stage, const ArenaScreenActions& actions) {
    return {.OnShop = actions.ToggleShop,
            .OnPause = actions.TogglePause,
            .OnSkipIntermission = [&stage] { stage.Enemies.Waves().SkipIntermission(); },
            .OnCancelRecall = [&stage] { stage.Champion.RecallController().CancelRecall("hud_cancel"); }};
}

// The shop reports the maximum health from before the change, since the stats alone no longer tell
// the champion's logic what it was.
UI::ShopActions ShopActionsOf(const ArenaStage& stage, const ArenaScreenActions& actions) {
    return {.OnClose = actions.OnShopClosed, .OnStatsChanged = [&stage](float previousMaxHp) {
                stage.Champion.Logic().SyncMaxHpAfterStatChange(previousMaxHp);
            }};
}

// Runs while the screens are still being built, so it may only keep the reference; the panels are
// touched when a button is pressed.
UI::PauseActions PauseActionsOf(const ArenaScreens& screens, const ArenaScreenActions& actions) {
    // The settings' pane is of glass: the panel under it would show through.
    return {.OnResume = actions.TogglePause,
            .OnOpenSettings =
                [&screens] {
                    // Undone by the OnClose that the constructor gives the settings, so the two
                    // must stay paired or the pause panel would remain covered.
                    screens.PauseAndSummary.SetPauseCovered(true);
                    screens.Settings.Open();
                },
            .OnRestart = actions.RestartRun,
            .OnMainMenu = actions.ReturnToMainMenu,
            .OnContinueEndless = actions.ContinueEndless};
}

UI::PerfCounts PerfCountsOf(const ArenaStage& stage) {
    return {stage.Culler.VisibleChunks(), stage.Culler.TotalChunks(), stage.Enemies.Sim().ActiveCount()};
}

// Empty while no recall is running, so the HUD can tell that apart from a channel that has just
// begun with nothing elapsed.
std::optional<UI::RecallChannel> RecallChannelOf(const Player::ZarnRecallController& recall) {
    if (!recall.IsRecalling()) {
        return std::nullopt;
    }
    return UI::RecallChannel{recall.ChannelElapsed(), recall.ChannelDuration(), recall.ActiveRecallConfig().BeamColor};
}

} // namespace

// The nodes are added in the header's member order, which is also their stacking order, so moving
// a member moves its screen. The HUD, the touch controls and the performance overlay sit inside
// the safe area, and the rest fill the root. The settings' OnClose names PauseAndSummary, which is
// built after it, so it must not run before construction ends. The aim callback reads the settings
// at each call, so switching the assist takes effect without rebuilding anything.
ArenaScreens::ArenaScreens(const ArenaStage& stage, RunProgress& progress, GameServices& services,
                           const ArenaScreenActions& actions)
    : Root(UI::UiFactory::CreateRootCanvas(stage.Champion.GetScene(), "GameHudCanvas").Root()),
      SafeArea(UI::CreateSafeArea(Root, "SafeAreaRoot")),
      Hud(SafeArea.Add<UI::GameplayHUD>("GameplayHUD", Place::Fill(), services.Widgets, stage.Champion.GetContext(),
                                        HudActionsOf(stage, actions))),
      Touch(SafeArea.Add<UI::TouchControlsUI>(
          "TouchControls", Place::Fill(), services.Widgets, stage.Champion.GetContext(),
          UI::TouchActions::For(stage.Champion.InputRouter()),
          [&stage, &services] { return GetSmartAutoAimDir(stage, services.Settings.Settings()); })),
      Boons(Root.Add<UI::BoonSelectionUI>("BoonModal", Place::Fill(), services.Widgets)),
      Shop(Root.Add<UI::ShopUI>("ShopModal", Place::Fill(), services.Widgets, progress.Inventory,
                                stage.Champion.Stats(), ShopActionsOf(stage, actions))),
      Settings(Root.Add<UI::SettingsUI>(
          "SettingsModal", Place::Fill(), services.Widgets, stage.Champion.GetContext(), services.Settings,
          services.SkinProgression, UI::SettingsHost{.OnClose = [this] { PauseAndSummary.SetPauseCovered(false); }})),
      Perf(SafeArea.Add<UI::PerfHudOverlay>("PerfHudOverlay", Place::Fill(), services.Widgets,
                                            stage.Champion.GetContext().Platform.Graphics,
                                            [&stage] { return PerfCountsOf(stage); })),
      PauseAndSummary(Root.Add<UI::PauseAndSummaryUI>("PauseAndSummary", Place::Fill(), services.Widgets,
                                                      PauseActionsOf(*this, actions))),
      _stage(stage), _progress(progress) {}

// Const although it changes what is shown, because the screens are held by reference. The director
// calls it last in its update, after the upkeep, so that the HUD shows this frame's state.
void ArenaScreens::Refresh() const {
    const Player::ZarnCombatController& champion = _stage.Champion;
    const Core::HordeSimulationCore& horde = _stage.Enemies.Sim();
    const Vec2 position = ToGround(champion.GetTransform().Position());
    Hud.UpdateHud({.Logic = champion.Logic(),
                   .Xp = _progress.Xp,
                   .Inventory = _progress.Inventory,
                   .Waves = _stage.Enemies.Waves(),
                   .ActiveEnemies = horde.ActiveCount(),
                   .Boss = _stage.Enemies.ActiveBoss(),
                   .InFountain = _stage.Map->IsInFountain(position),
                   .Enemies = horde.ActiveAgents(),
                   .Fog = _stage.FogOfWar.Fog(),
                   .PlayerPosition = position,
                   .PlayerFacing = FacingOf(champion.GetTransform()),
                   .Map = _stage.Map.get(),
                   .Recall = RecallChannelOf(champion.RecallController()),
                   .AugmentHandOpen = Boons.IsOpen()});
    Touch.SyncCooldowns(champion.Logic(), _progress.Inventory);
}

// The key labels are read from the champion's input router, so changed bindings must have reached
// the router before this call.
void ArenaScreens::ApplySettings(const Persistence::SettingsData& settings) const {
    Hud.SetKeyLabels(UI::HudKeyLabels::From(_stage.Champion.InputRouter()));
    Hud.ApplyUiSettings(settings);
    Touch.ApplySettings({.Visible = settings.ShowTouchControls,
                         .FloatingJoystick = settings.FloatingJoystick,
                         .Scale = settings.TouchHudScale,
                         .Opacity = settings.TouchButtonOpacity,
                         .AutoAimAssist = settings.TouchAutoAimAssist});
    Perf.SetVisible(settings.ShowPerfHud);
}

} // namespace Tarnwick::Game
