#pragma once

#include "base/Signal.h"

namespace Tarnwick::Persistence {
class SettingsRuntime;
}

namespace Tarnwick::Game {

class ArenaScreens;
class ArenaStage;

/// Pushes the settings into the run whenever they are applied, for as long as the connection lives.
Connection FollowLiveSettings(const Persistence::SettingsRuntime& settings, const ArenaStage& stage,
                              const ArenaScreens& screens);

} // namespace Tarnwick::Game
