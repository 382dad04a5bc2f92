#pragma once

#include "base/Signal.h"

namespace Tarnwick::Game {

class ArenaScreens;
class ArenaStage;
struct GameServices;
struct RunProgress;

/// Starts and ends runs, any number of them in one scene, and records them in the statistics.
class RunLifecycle {
public:
    RunLifecycle(ArenaStage& stage, RunProgress& progress, const ArenaScreens& screens, GameServices& services);

    void StartNewRun();
    /// From the victory at wave 20, in the same run.
    void ContinueEndless();
    void ReturnToMainMenu();

    /// The champion and the progress are fresh, and the first wave is about to begin.
    Signal<> OnReset;

private:
    void ResetChampion() const;
    void Greet();
    void HandlePlayerDeath();
    void HandleVictory();
    void RecordAndSummarise(std::string_view pauseToken, bool isVictory);

    ArenaStage& _stage;
    RunProgress& _progress;
    const ArenaScreens& _screens;
    GameServices& _services;
    bool _isFirstRun = true;
    Connections _connections;
};

} // namespace Tarnwick::Game
