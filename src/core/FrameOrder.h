#pragma once

/// The step order of the game's components within a frame: lower runs first. It is kept here, below every floor that
/// has components, so that the whole sequence can be read in one place.
namespace Tarnwick::Core::FrameOrder {

// Per-frame steps. The canvas raises its events between InputRouter and Champion, and a component that names no
// order runs at 0, after all of these.
inline constexpr int InputRouter = -900;
inline constexpr int Champion = -700;
inline constexpr int Projectiles = -600;
inline constexpr int Recall = -500;
inline constexpr int EffectPools = -400;
inline constexpr int HordeHost = -300;
inline constexpr int Pickups = -200;
inline constexpr int Director = -100;

// After-frame steps, once clips have been sampled. The champion's grounding comes first, at Champion.
inline constexpr int Posture = 100;
inline constexpr int Camera = 200;
inline constexpr int Culler = 300;
inline constexpr int HudFit = 400;

} // namespace Tarnwick::Core::FrameOrder
