/*
 * Divides the system's safe rectangle by the screen size and anchors the node to the resulting
 * fractions.
 */
#include "ui/toolkit/SafeAreaFitter.h"

#include "engine/canvas/UiSystem.h"

namespace Tarnwick::UI {

SafeAreaFitter::SafeAreaFitter(UiNode& node) : _node(node) {
    Apply();
}

void SafeAreaFitter::Apply() {
    const Vec2 screen = _node.System().Screen().Size();
    const Rect safe = _node.System().SafeArea();
    // On a screen 2400 wide, a safe area starting at 120 gives a left anchor of 0.05.
    _node.SetPlace(Place::Zone(safe.Min / screen, safe.Max / screen));
}

} // namespace Tarnwick::UI
