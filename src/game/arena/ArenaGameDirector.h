#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarnwick::Game {

class ArenaScreens;
class ArenaStage;
struct GameServices;
struct RunProgress;

/// The root of the arena scene. When the scene starts it builds the stage and the screens, wires them to each other
/// and starts the first run; docs/arena-run.md says which of its parts answers what.
class ArenaGameDirector final : public Engine::Component {
public:
    ArenaGameDirector(Engine::SceneObject& object, GameServices& services);
    ~ArenaGameDirector() override;

    /// False until the scene has started. The rest may be used only from then on.
    bool IsBuilt() const { return _run != nullptr; }

    ArenaStage& Stage() const;
    RunProgress& Progress() const;
    ArenaScreens& Screens() const;

    void RestartRun();

private:
    struct Run;

    void Start() override;
    void Update() override;

    GameServices& _services;
    std::unique_ptr<Run> _run;
    bool _hasShownArena = false;
    bool _hasDrawnAhead = false;
};

} // namespace Tarnwick::Game
