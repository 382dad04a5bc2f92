/*
 * Carries out the player's commands outside combat, which arrive as signals from the input router
 * and the recall controller. Opening the shop or the pause panel pushes a pause under its own
 * name, and closing it must pop the same name. For the shop this happens in OnShopClosed, which
 * has to be called whenever the shop closes. Once the run has ended, the shop cannot be toggled,
 * and potion, pause panel and recall do nothing.
 */
#include "game/arena/RunControls.h"

#include "audio/AudioManager.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/RunProgress.h"
#include "game/arena/Spectacle.h"
#include "player/input/PlayerInputRouter.h"
#include "player/recall/ZarnRecallController.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

// Two names, so that closing one screen does not lift the pause of the other.
constexpr std::string_view ShopPause = "Shop";
constexpr std::string_view PanelPause = "Pause";
// A share of maximum health: 220 of 1000.
constexpr float PotionHealShare = 0.22f;

} // namespace

RunControls::RunControls(ArenaStage& stage, RunProgress& progress, const ArenaScreens& screens, Spectacle& spectacle)
    : _stage(stage), _progress(progress), _screens(screens), _spectacle(spectacle) {
    const Player::PlayerInputRouter& input = stage.Champion.InputRouter();
    _connections += input.OnShopTogglePressed.Connect([this] { ToggleShop(); });
    _connections += input.OnPotionPressed.Connect([this] { UseHealthPotion(); });
    _connections += input.OnPausePressed.Connect([this] { HandleEscapePressed(); });
    _connections += stage.Champion.RecallController().OnRecallCompleted.Connect(
        std::bind_front(&RunControls::HandleRecallCompleted, this));
}

void RunControls::ToggleShop() {
    if (_progress.Ended || _screens.Boons.IsOpen() || _screens.PauseAndSummary.IsPauseOpen() ||
        _screens.PauseAndSummary.IsSummaryOpen() || _screens.Settings.IsOpen()) {
        return;
    }
    const Vec3 position = _stage.Champion.GetTransform().Position();
    // An open shop can be closed anywhere; the place and the wave phase matter just for opening
    // it.
    if (_screens.Shop.IsOpen()) {
        _screens.Shop.Close();
    } else if (_stage.Map->IsInFountain(ToGround(position)) ||
               _stage.Enemies.Waves().Phase() == Core::WavePhase::Intermission) {
        // Popped in OnShopClosed and not in the branch above, so that a shop closed by other means
        // also lets time run on.
        _stage.TimeController.PushPause(ShopPause);
        _screens.Shop.Open();
    } else {
        _spectacle.Callout(Above(position, 0.6f), "GO TO FOUNTAIN OR INTERMISSION!", VFX::DamageNumberStyle::Gold);
    }
}

void RunControls::OnShopClosed() {
    _stage.TimeController.PopPause(ShopPause);
}

void RunControls::TogglePause() {
    if (_progress.Ended) {
        return;
    }
    // Read from the panel instead of being stored here, so that panel, pause and ducked sound
    // change together.
    const bool opens = !_screens.PauseAndSummary.IsPauseOpen();
    _screens.PauseAndSummary.SetPauseVisible(opens);
    if (opens) {
        _stage.TimeController.PushPause(PanelPause);
    } else {
        _stage.TimeController.PopPause(PanelPause);
    }
    _spectacle.Audio.SetPausedDuck(opens);
}

// One press deals with one screen: the settings come first, then the shop, then the pause panel.
// An open boon choice swallows the key, so it cannot be skipped this way.
void RunControls::HandleEscapePressed() {
    if (UI::SettingsUI& settings = _screens.Settings; settings.IsOpen()) {
        // While a key is being bound or a code typed, Escape belongs to that input, and nothing
        // closes.
        if (!settings.IsListeningForKeybind() && !settings.IsTypingRedeemCode()) {
            settings.Close();
        }
    } else if (_screens.Shop.IsOpen()) {
        _screens.Shop.Close();
    } else if (!_screens.Boons.IsOpen()) {
        TogglePause();
    }
}

void RunControls::UseHealthPotion() {
    // The potion is asked for last, so that none is used up while the game is paused or after the
    // run has ended.
    if (_stage.TimeController.IsPaused() || _progress.Ended || !_progress.Inventory.TryUsePotion()) {
        return;
    }
    const float amount = PotionHealShare * _stage.Champion.Stats().MaxHp();
    _stage.Champion.Logic().Heal(amount);
    _spectacle.Callout(_stage.Champion.GetTransform().Position(), fmt::format("+{} HP", RoundToInt(amount)),
                       VFX::DamageNumberStyle::Heal);
    _spectacle.Audio.PlaySfx("sfx_potion_heal", 0.9f);
}

void RunControls::HandleRecallCompleted(const Core::Skins::SkinRecallVfxConfig& look) {
    // A recall may finish after the champion has died; he must not be moved then.
    if (_progress.Ended || _stage.Champion.Logic().IsDead()) {
        return;
    }
    _stage.SendChampionHome();
    // Read after the move, so that the effects appear where he arrives and not where he left.
    const Vec3 home = _stage.Champion.GetTransform().Position();
    _spectacle.Vfx.SpawnDualShockwave(Above(home, 0.14f), 3.4f, look.RingPrimaryColor);
    _spectacle.Vfx.PlayInkImpact(Above(home, 0.85f), Axis::Up, look.BeamColor, 1.15f);
    _spectacle.Light(home, {look.BeamColor, 1.6f, 14.0f, 0.55f});
}

} // namespace Tarnwick::Game
