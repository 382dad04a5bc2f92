/*
 * Finds a width and a sideways shift for the console that keep it left of the minimap, from the
 * screen's size, the HUD's scale and the minimap's footprint.
 */
#include "ui/hud/ConsoleFit.h"

namespace Tarnwick::UI {

namespace {

constexpr float CompactAspectThreshold = 1.5f;
constexpr float ConsoleCompactWidth = 960.0f;
constexpr float ConsoleLeastWidth = 240.0f;
constexpr float ConsoleEdgeMargin = 12.0f;
constexpr float ConsoleMinimapGap = 18.0f;
constexpr float MinimapEdgeMargin = 18.0f;

float AspectOf(Vec2 screen) {
    // A screen with no height yet is measured as one unit high, which avoids a division by zero.
    return screen.x / std::max(1.0f, screen.y);
}

} // namespace

bool IsCompactScreen(Vec2 screen) {
    return AspectOf(screen) < CompactAspectThreshold;
}

ConsoleFit FitConsole(Vec2 screen, float hudScale, float minimapFootprint) {
    const float wideness = InverseLerp(4.0f / 3.0f, 16.0f / 9.0f, AspectOf(screen));
    const float wanted = hudScale * Lerp(ConsoleCompactWidth, ConsoleRefSize.x, wideness);
    const float available = screen.x - MinimapEdgeMargin - minimapFootprint - ConsoleMinimapGap;
    const float width = std::min(wanted, std::max(ConsoleLeastWidth, available - ConsoleEdgeMargin));

    const float middle = screen.x / 2.0f;
    const float leftmost = width / 2.0f + ConsoleEdgeMargin;
    // On 1920 by 1080 with a footprint of 400, available is 1484 and width 1220, so the centre may
    // reach 874 and the offset is -86. The max keeps the limits in order when the least width
    // leaves no room.
    const float rightmost = std::max(leftmost, available - width / 2.0f);
    return {.Width = width, .OffsetX = Clamp(middle, leftmost, rightmost) - middle};
}

} // namespace Tarnwick::UI
