#pragma once

#include "base/Vector.h"

namespace Tarnwick::UI {

/// The desktop console at full size, and its height above the screen's lower edge.
inline constexpr Vec2 ConsoleRefSize{1220.0f, 223.36765f};
inline constexpr float ConsoleBottomMargin = 10.0f;

struct ConsoleFit {
    float Width = ConsoleRefSize.x;
    /// Of its centre, from the middle of the screen.
    float OffsetX = 0.0f;

    float Scale() const { return Width / ConsoleRefSize.x; }
    float Top() const { return Scale() * ConsoleRefSize.y + ConsoleBottomMargin; }
};

/// A screen so square that the minimap takes its smaller size.
bool IsCompactScreen(Vec2 screen);

/// The console narrows from 16:9 down to 4:3. It stays centred unless that would run it into the minimap: then it
/// slides left, and shrinks when it can slide no further.
ConsoleFit FitConsole(Vec2 screen, float hudScale, float minimapFootprint);

} // namespace Tarnwick::UI
