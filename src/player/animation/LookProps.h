#pragma once

#include "engine/render/PropertyId.h"

/// The properties through which the champion's own shaders show his state, beyond those that all effects share.
namespace Tarnwick::Player::LookProps {

inline constexpr Engine::PropertyId DoomFactor{"_DoomFactor"};
inline constexpr Engine::PropertyId DoomColor{"_DoomColor"};
inline constexpr Engine::PropertyId StealthFactor{"_StealthFactor"};
inline constexpr Engine::PropertyId StealthColor{"_StealthColor"};
inline constexpr Engine::PropertyId AccentColor{"_AccentColor"};
inline constexpr Engine::PropertyId RimStrength{"_RimStrength"};

constexpr float Factor(bool on) {
    return on ? 1.0f : 0.0f;
}

} // namespace Tarnwick::Player::LookProps
