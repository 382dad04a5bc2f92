#pragma once

#include "base/Signal.h"

namespace Tarnwick::Core::Skins {
struct SkinRecallVfxConfig;
}

namespace Tarnwick::Game {

class ArenaScreens;
class ArenaStage;
class Spectacle;
struct RunProgress;

/// The player's commands that are not fighting: the shop, the potion, the pause panel, Escape, and a finished recall.
class RunControls {
public:
    RunControls(ArenaStage& stage, RunProgress& progress, const ArenaScreens& screens, Spectacle& spectacle);

    /// It opens only in the fountain or an intermission, and under no other screen.
    void ToggleShop();
    void OnShopClosed();
    void TogglePause();

private:
    void HandleEscapePressed();
    void UseHealthPotion();
    void HandleRecallCompleted(const Core::Skins::SkinRecallVfxConfig& look);

    ArenaStage& _stage;
    RunProgress& _progress;
    const ArenaScreens& _screens;
    Spectacle& _spectacle;
    Connections _connections;
};

} // namespace Tarnwick::Game
