#pragma once

#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class UiImage;
}

namespace Tarnwick::UI {
class SettingsUI;
class SkinsGalleryUI;
} // namespace Tarnwick::UI

namespace Tarnwick::Game {

struct GameServices;
class MainMenuScreen;
class MenuCombatShowcase;

/// Runs the main menu's scene: the fight behind it, and whichever of the menu, the settings and the gallery is in
/// front. It builds them when it starts, and nothing but `HasStarted` may be called before.
class MainMenuController final : public Engine::Component {
public:
    MainMenuController(Engine::SceneObject& object, GameServices& services) : Component(object), _services(services) {}

    bool HasStarted() const { return _screen != nullptr; }
    UI::SettingsUI& SettingsUi() const { return *_settings; }
    UI::SkinsGalleryUI& SkinsGalleryUi() const { return *_gallery; }
    MenuCombatShowcase& Showcase() const { return *_showcase; }
    bool IsMainMenuChromeVisible() const;

    /// Fades out and loads the arena. Later calls do nothing.
    void StartGame();
    /// Each closes the other first.
    void OpenSkinsGallery();
    void OpenSettings();

private:
    void Start() override;
    void Update() override;
    /// Undoes what a visit to the arena leaves behind.
    void ResetWorld() const;
    void LoadSaves() const;
    void BuildMenuUi();
    void TryStartSplash();
    void OnSkinsGalleryClosed();
    void OnSettingsClosed();
    Engine::Routine FadeAndLoadArena();

    GameServices& _services;
    MenuCombatShowcase* _showcase = nullptr;
    MainMenuScreen* _screen = nullptr;
    UI::SettingsUI* _settings = nullptr;
    UI::SkinsGalleryUI* _gallery = nullptr;
    Engine::UiImage* _fadeOverlay = nullptr;
    bool _loading = false;
};

} // namespace Tarnwick::Game
