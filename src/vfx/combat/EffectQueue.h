#pragma once

/// The order in which the combat effects are drawn: marks on the ground, then ink, then light.
namespace Tarnwick::VFX::EffectQueue {

inline constexpr int Decals = 2950;
inline constexpr int HazardPools = 2970;
inline constexpr int HazardBubbles = 2978;
inline constexpr int Telegraphs = 2985;
inline constexpr int TelegraphFills = 2986;
inline constexpr int Bursts = 3000;
inline constexpr int Rings = 3002;
inline constexpr int Ink = 3004;
inline constexpr int Slashes = 3008;
inline constexpr int ChainHalos = 3009;
inline constexpr int ChainCores = 3011;
inline constexpr int Sparks = 3012;
inline constexpr int Beams = 3012;
inline constexpr int BeamCores = 3013;
inline constexpr int Flashes = 3014;
inline constexpr int BeamOrbs = 3014;
inline constexpr int BeamSparks = 3016;
/// No effect may hide where an attack will land.
inline constexpr int TelegraphOutlines = 3030;

} // namespace Tarnwick::VFX::EffectQueue
