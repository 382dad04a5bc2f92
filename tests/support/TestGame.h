#pragma once

#include "engine/canvas/UiText.h"
#include "game/Application.h"
#include "game/SceneNames.h"
#include "game/arena/ArenaGameDirector.h"
#include "game/menu/MainMenuController.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Testing {

/// The first text at or below `node` that is on show and reads so.
inline const Engine::UiText* FindShownText(const Engine::UiNode& node, std::string_view wording) {
    if (!node.IsActive()) {
        return nullptr;
    }
    if (const auto* text = dynamic_cast<const Engine::UiText*>(&node); text != nullptr && text->GetText() == wording) {
        return text;
    }
    for (const auto& child : node.Children()) {
        if (const Engine::UiText* text = FindShownText(*child, wording)) {
            return text;
        }
    }
    return nullptr;
}

/// The whole game on its real assets, with a fixed step, scripted input and a save folder of its own.
class TestGame : public TestRuntime {
public:
    explicit TestGame(const TestOptions& options = {.Assets = AssetSource::Game}) : TestRuntime(options) {}

    Game::GameServices& Services() { return _application.Services(); }

    /// Returns once the scene has started.
    void LoadScene(const char* name) {
        GetScene().Load(name);
        GetScene().ApplyRequests();
        RunFrames();
    }

    Game::ArenaGameDirector& LoadArena() {
        LoadScene(Game::ArenaScene);
        return *GetScene().FindComponent<Game::ArenaGameDirector>();
    }

    /// As on a return from the arena: without the splash.
    Game::MainMenuController& LoadMenu() {
        Services().SplashShown = true;
        LoadScene(Game::MainMenuScene);
        return *GetScene().FindComponent<Game::MainMenuController>();
    }

private:
    Game::Application _application{*this};
};

} // namespace Tarnwick::Testing
