#pragma once

#include "base/Signal.h"

#include <string_view>

namespace Tarnwick::Audio {
class AudioManager;
}

namespace Tarnwick::Persistence {
class SettingsRuntime;
class SkinProgressionRuntime;
} // namespace Tarnwick::Persistence

namespace Tarnwick::Game {

class ArenaScreens;
class ArenaStage;
struct RunProgress;

/// Starts and ends runs, any number of them in one scene, and records them in the statistics.
class RunLifecycle {
public:
    struct Parts {
        ArenaStage& Stage;
        RunProgress& Progress;
        const ArenaScreens& Screens;
        /// Keeps the statistics, in which every death and the victory at wave 20 are recorded.
        Persistence::SettingsRuntime& Settings;
        Persistence::SkinProgressionRuntime& Skins;
        Audio::AudioManager& Audio;
    };

    explicit RunLifecycle(const Parts& parts);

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
    Persistence::SettingsRuntime& _settings;
    Persistence::SkinProgressionRuntime& _skins;
    Audio::AudioManager& _audio;
    bool _isFirstRun = true;
    Connections _connections;
};

} // namespace Tarnwick::Game
