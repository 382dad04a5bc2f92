/*
 * The scenes' names, which follow "Scenes/" in their asset paths.
 */
#pragma once

namespace Tarnwick::Game {

inline constexpr const char* MainMenuScene = "MainMenu";
inline constexpr const char* ArenaScene = "Arena_Quarnmoor";

} // namespace Tarnwick::Game
