/*
 * Leads a run from its start to its summary and on to the next run, endless play or the main menu.
 * The champion's death and the wave 20 victory arrive as signals; both record the run, pause the
 * game and show the summary. Death also marks the progress as ended, whereas a victory leaves it
 * open. StartNewRun brings the same stage back to its beginning without loading the scene again.
 */
#include "game/arena/RunLifecycle.h"

#include "audio/AudioManager.h"
#include "engine/scene/Scene.h"
#include "game/SceneNames.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/RunProgress.h"
#include "persistence/SettingsRuntime.h"
#include "persistence/SkinProgressionRuntime.h"
#include "player/animation/ZarnAnimationDriver.h"

namespace Tarnwick::Game {
namespace {

using Voice = Audio::ZarnVoiceEvent;

// Different names, because ContinueEndless lifts the victory pause alone.
constexpr std::string_view SummaryPause = "Summary";
constexpr std::string_view VictoryPause = "Victory";

} // namespace

RunLifecycle::RunLifecycle(const Parts& parts)
    : _stage(parts.Stage), _progress(parts.Progress), _screens(parts.Screens), _settings(parts.Settings),
      _skins(parts.Skins), _audio(parts.Audio) {
    _connections += _stage.Champion.Logic().OnPlayerDied.Connect([this] { HandlePlayerDeath(); });
    _connections += _stage.Enemies.Waves().OnWave20Victory.Connect([this] { HandleVictory(); });
}

void RunLifecycle::StartNewRun() {
    // Clears the pauses whatever their names, since a new run may follow a defeat, a victory or
    // the pause panel.
    _stage.TimeController.ClearAllPauses();
    _skins.NotifyNewRunStarted();
    Greet();

    ResetChampion();
    _progress.Reset();
    _stage.ClearWorld();
    // Raised once champion, progress and world are fresh, so listeners see nothing of the last
    // run, and before the enemies start, so they are ready for the first wave.
    OnReset.Raise();

    _screens.Shop.Close();
    _screens.PauseAndSummary.SetPauseVisible(false);
    _screens.PauseAndSummary.HideSummary();
    _stage.Enemies.StartNewRun();
}

// Progress is not reset: kills, time, gold and items carry on from the victory.
void RunLifecycle::ContinueEndless() {
    _screens.PauseAndSummary.HideSummary();
    _stage.TimeController.PopPause(VictoryPause);
    _stage.Enemies.Waves().ContinueEndless();
}

void RunLifecycle::ReturnToMainMenu() {
    // Pauses and ducked sound are lifted before the load, so that neither is taken along into the
    // menu.
    _stage.TimeController.ClearAllPauses();
    _audio.SetPausedDuck(false);
    _stage.Champion.GetScene().Load(MainMenuScene);
}

// Removes what the last run left on the champion: stat modifiers, combat state, position and the
// stealth look.
void RunLifecycle::ResetChampion() const {
    Player::ZarnCombatController& champion = _stage.Champion;
    champion.Stats().ClearModifiers();
    champion.Logic().ResetRun();
    champion.ResetForNewRun();
    _stage.SendChampionHome();
    champion.AnimDriver().SetBrushStealthVisual(false);
}

void RunLifecycle::Greet() {
    _audio.SetPausedDuck(false);
    _audio.ResetForNewRun();
    // Reads the flag and clears it in one step: the first run in the scene gets the opening line,
    // later ones the respawn sound and line.
    if (std::exchange(_isFirstRun, false)) {
        _audio.TryPlayZarnVoice(Voice::RunStart);
    } else {
        _audio.PlaySfx("sfx_zarn_respawn", 0.88f);
        _audio.TryPlayZarnVoice(Voice::Respawn);
    }
}

void RunLifecycle::HandlePlayerDeath() {
    // Set before the summary opens, so that RunControls already refuses its commands and
    // RunRewards gives no more boss rewards.
    _progress.Ended = true;
    _audio.PlaySfx("sfx_zarn_death", 0.92f);
    _audio.PlaySfx("sfx_defeat", 0.82f);
    _audio.TryPlayZarnVoice(Voice::Death);
    RecordAndSummarise(SummaryPause, false);
}

// Ended stays false here, which is what lets the run go on. A victory at wave 20 and a later death
// at wave 27 are thus two records of one run.
void RunLifecycle::HandleVictory() {
    _audio.PlaySfx("sfx_victory");
    RecordAndSummarise(VictoryPause, true);
}

void RunLifecycle::RecordAndSummarise(std::string_view pauseToken, bool isVictory) {
    // Read once, so that the saved wave and the one on the summary agree.
    const int wave = _stage.Enemies.Waves().CurrentWave();
    _settings.RecordRunAndSave(wave, _progress.TotalKills, _progress.Elapsed);
    _stage.TimeController.PushPause(pauseToken);
    _screens.PauseAndSummary.ShowSummary({.VictoryMilestone = isVictory,
                                          .Wave = wave,
                                          .Kills = _progress.TotalKills,
                                          .DurationSeconds = _progress.Elapsed,
                                          .Level = _progress.Xp.Level(),
                                          .ItemCount = static_cast<int>(_progress.Inventory.Slots().size())});
}

} // namespace Tarnwick::Game
