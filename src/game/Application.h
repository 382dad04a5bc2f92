#pragma once

#include "game/GameServices.h"

namespace Tarnwick::Engine {
class Runtime;
}

namespace Tarnwick::Game {

/// The game on an engine runtime: it owns the services, ties together those that may not know each other, and lets
/// the scene files name the game's components. It loads no scene by itself.
class Application {
public:
    /// The runtime must outlive it.
    explicit Application(Engine::Runtime& runtime);
    ~Application();

    GameServices& Services() { return _services; }

private:
    void RegisterComponents();
    void FollowSettings(const Persistence::SettingsData& settings);
    void HandleSceneLoaded(const std::string& name);

    Engine::Scene& _scene;
    GameServices _services;
    Connections _connections;
};

} // namespace Tarnwick::Game
