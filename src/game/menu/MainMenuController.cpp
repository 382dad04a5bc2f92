/*
 * Builds the main menu and switches between its screen, the settings and the skins gallery, with a
 * combat showcase running behind them. Starting resets the time scale and shader globals, loads
 * the saves, and only then builds the widgets that read them. Opening a panel hides the menu's
 * content, and the panel's close callback brings it back and returns focus to the button that
 * belongs to it. Play leads to a timed fade and then to the arena scene.
 */
#include "game/menu/MainMenuController.h"

#include "core/ArtBible.h"
#include "core/Ease.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/QuitRequest.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "game/SceneNames.h"
#include "game/menu/MainMenuScreen.h"
#include "game/menu/MenuCombatShowcase.h"
#include "game/menu/StartupSplash.h"
#include "ui/gallery/SkinsGalleryUI.h"
#include "ui/settings/SettingsUI.h"
#include "vfx/environment/EnvironmentGlobals.h"
#include "vfx/environment/QuarnAtmosphereState.h"

namespace Tarnwick::Game {
namespace {

constexpr float FadeSeconds = 0.28f;

} // namespace

bool MainMenuController::IsMainMenuChromeVisible() const {
    return _screen->IsContentVisible();
}

void MainMenuController::StartGame() {
    // Sets the flag and tests its old value in one step, so a second press during the fade starts
    // neither another sound nor another load.
    if (std::exchange(_loading, true)) {
        return;
    }
    // Lifted before the two sounds below, and left lifted for the arena.
    _services.Audio.SetSuppressGameplaySfx(false);
    _services.Audio.PlaySfx("sfx_zarn_select", 0.9f);
    _services.Audio.TryPlayZarnVoice(Audio::ZarnVoiceEvent::Select);
    StartRoutine(FadeAndLoadArena());
}

void MainMenuController::OpenSkinsGallery() {
    // Closed before the screen is switched off, because OnSettingsClosed shows the content again
    // and gives it focus.
    if (_settings->IsOpen()) {
        _settings->Close();
    }
    _screen->SetActive(false);
    _showcase->SetShowcaseSuspended(true);
    _gallery->Open();
}

void MainMenuController::OpenSettings() {
    _gallery->Close();
    // Hides the content but not the whole screen, since the settings use the arch behind it as
    // their backdrop. It follows the gallery's closing, whose callback switches the screen and the
    // showcase back on.
    _screen->SetContentVisible(false);
    _settings->Open();
}

void MainMenuController::Start() {
    // The order matters: the menu screen takes its record from the stats that LoadSaves reads, and
    // the button callbacks use the showcase.
    ResetWorld();
    LoadSaves();
    _showcase = &GetScene().CreateObject("MenuCombatShowcase").AddComponent<MenuCombatShowcase>(_services);
    BuildMenuUi();
    TryStartSplash();
}

void MainMenuController::Update() {
    // While a code is typed or a key is being bound, Escape belongs to that input and must not
    // close the panel.
    if (_settings->IsOpen() && GetInput().WasPressed(Engine::Key::Escape) && !_settings->IsTypingRedeemCode() &&
        !_settings->IsListeningForKeybind()) {
        _settings->Close();
    }
}

void MainMenuController::ResetWorld() const {
    GetTime().SetTimeScale(1.0f);
    Engine::ShaderGlobals& globals = GetContext().Render.Globals;
    globals.SetVector(VFX::EnvironmentGlobals::FowParams, Vec4(0.0f));
    VFX::QuarnAtmosphereState::ResetGlobalShaderDefaults(globals);
}

void MainMenuController::LoadSaves() const {
    Persistence::SettingsRuntime& settings = _services.Settings;
    settings.LoadSettings();
    _services.SkinProgression.NotifyRunEnded();
    settings.LoadStats();
    // Passes the loaded settings back in, so that they take effect and are not merely read.
    settings.ApplyAndSave(settings.Settings());
}

void MainMenuController::BuildMenuUi() {
    const Engine::Canvas& canvas = UI::UiFactory::CreateRootCanvas(GetScene(), "MainMenuCanvas");
    UI::UiNode& root = canvas.Root();
    UI::UiFactory& ui = _services.Widgets;
    const UI::Place everywhere = UI::Place::Fill();

    MainMenuActions actions{.Play = [this] { StartGame(); },
                            .OpenSkins = [this] { OpenSkinsGallery(); },
                            .OpenSettings = [this] { OpenSettings(); }};
    // On mobile the action stays empty, and the menu screen takes an empty action as a sign to
    // hide its Quit row.
    if (!GetContext().Platform.IsMobile) {
        actions.Quit = [this] { GetContext().Quit.Request(0); };
    }
    _screen = &root.Add<MainMenuScreen>("MainMenuChromeRoot", everywhere, ui, _services.Settings.Stats(), actions);
    _settings = &root.Add<UI::SettingsUI>(
        "SettingsModal", everywhere, ui, GetContext(), _services.Settings, _services.SkinProgression,
        UI::SettingsHost{.OnClose = [this] { OnSettingsClosed(); }, .UseHostArchBackdrop = true});
    _gallery = &root.Add<UI::SkinsGalleryUI>("SkinsGalleryScreen", everywhere, ui, canvas.Object(),
                                             _services.ForChampion(), [this] { OnSkinsGalleryClosed(); });
    // Starts fully transparent and stays so until StartGame fades it in.
    _fadeOverlay =
        &UI::CreateImage(root, "FadeOverlay", everywhere, UI::Flat(Core::ArtBible::ShadowDeep.WithAlpha(0.0f)));
    _screen->FocusPlay();
}

void MainMenuController::TryStartSplash() {
    if (_services.SplashShown || GetContext().Platform.IsBatch) {
        return;
    }
    if (const UI::Sprite& logo = _services.Theme.LoadSprite(StartupSplash::LogoPath)) {
        // Set only once a logo has been found, so a failed load leaves the splash to be tried at
        // the next start of the menu. As the flag lives in the services, returning from the arena
        // does not show it again.
        _services.SplashShown = true;
        StartupSplash::Show(GetScene(), logo, [this] { _screen->FocusPlay(); });
    }
}

void MainMenuController::OnSkinsGalleryClosed() {
    _screen->SetActive(true);
    _showcase->SetShowcaseSuspended(false);
    _screen->FocusSkins();
}

void MainMenuController::OnSettingsClosed() {
    _screen->SetContentVisible(true);
    // The settings panel works with skin progression too, so the active skin may have changed
    // while it was open.
    _showcase->RefreshActiveSkin();
    _screen->FocusSettings();
}

Engine::Routine MainMenuController::FadeAndLoadArena() {
    // A screen that has been opened has put itself in front.
    _fadeOverlay->MoveToFront();
    const auto darken = [this](float alpha) { _fadeOverlay->SetAlpha(alpha); };
    Core::Ease::Tween fade(FadeSeconds, darken, Core::Ease::OutCubic);
    // Unscaled time keeps the fade at 0.28 seconds whatever the time scale is, about 17 frames at
    // 60 per second. The scene is loaded only after the last step.
    while (fade.Step(GetTime().UnscaledDeltaTime())) {
        co_await Engine::NextFrame();
    }
    GetScene().Load(ArenaScene);
}

} // namespace Tarnwick::Game
