#pragma once

#include "engine/render/PropertyId.h"

/// What the environment tells every shader. Shaders/Tarnwick/Include/Environment.glsl is the other end.
namespace Tarnwick::VFX::EnvironmentGlobals {

// A map's parameters are (min x, min z, 1 / span, 1); the zero vector means that there is no such map.
inline constexpr Engine::PropertyId FowTex{"_QuarnFowTex"};
inline constexpr Engine::PropertyId FowParams{"_QuarnFowParams"};
inline constexpr Engine::PropertyId EnvMap{"_QuarnEnvMap"};
inline constexpr Engine::PropertyId EnvMapParams{"_QuarnEnvMapParams"};
inline constexpr Engine::PropertyId CanopyMap{"_QuarnCanopyMap"};
inline constexpr Engine::PropertyId CanopyParams{"_QuarnCanopyParams"};
inline constexpr Engine::PropertyId PainterlyLut{"_QuarnPainterlyLut"};

/// The tint of sunlit surfaces; w is 1 while an atmosphere runs.
inline constexpr Engine::PropertyId AtmoLightTint{"_QuarnAtmoLightTint"};
/// The tint of shade; w is how far it is night.
inline constexpr Engine::PropertyId AtmoShadowTint{"_QuarnAtmoShadowTint"};
/// Wetness, bioluminescence, wind and lightning.
inline constexpr Engine::PropertyId AtmoWeather{"_QuarnAtmoWeather"};
/// The weights of mist and of rain, in x and y.
inline constexpr Engine::PropertyId AtmoAir{"_QuarnAtmoAir"};
/// Undoes the hour's exposure, so that damage numbers do not turn grey at night.
inline constexpr Engine::PropertyId WorldTextGain{"_WorldTextGain"};

inline constexpr Engine::PropertyId LocalLightPos{"_QuarnLocalLightPos"};
inline constexpr Engine::PropertyId LocalLightColor{"_QuarnLocalLightColor"};

} // namespace Tarnwick::VFX::EnvironmentGlobals
