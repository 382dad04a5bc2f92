#pragma once

namespace Tarnwick::Persistence {

/// Saved by number.
enum class AntiAliasingOption { Off, Fxaa, Msaa2x, Msaa4x, SmaaHigh, Msaa4xSmaaHigh, Taa };

} // namespace Tarnwick::Persistence
