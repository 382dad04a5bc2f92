/*
 * Sizes nodes to the screen's safe area or to a capped share of their parent. `SizeWatch`
 * remembers the size last used, so that the width fitter lays out again only after a change.
 */
#include "ui/toolkit/LayoutFitters.h"

#include "engine/canvas/UiSystem.h"

namespace Tarnwick::UI {

Vec2 SizeWatch::Take() {
    constexpr float SmallestSide = 10.0f;
    // The true size is remembered even when the reference size is returned, so a parent that is
    // laid out later counts as changed.
    _taken = _node.Size();
    return std::min(_taken.x, _taken.y) < SmallestSide ? ReferenceSize : _taken;
}

bool SizeWatch::HasChanged() const {
    return DistanceSquared(_node.Size(), _taken) > Square(0.5f);
}

SafeAreaFitter::SafeAreaFitter(UiNode& node) : _node(node) {
    Apply();
}

void SafeAreaFitter::Apply() {
    const Vec2 screen = _node.System().Screen().Size();
    const Rect safe = _node.System().SafeArea();
    _node.SetPlace(Place::Zone(safe.Min / screen, safe.Max / screen));
}

UiMaxWidthFitter::UiMaxWidthFitter(UiNode& node, const MaxWidthFit& fit)
    : _node(node), _fit(fit), _parentSize(*node.Parent()) {
    Apply();
}

void UiMaxWidthFitter::Update(const UiTime&) {
    if (_parentSize.HasChanged()) {
        Apply();
    }
}

void UiMaxWidthFitter::Apply() {
    const Vec2 parent = _parentSize.Take();
    // The cap applies to the width alone: a fraction of 0.9 of 1920 is 1728, which a `MaxWidth` of
    // 1400 cuts to 1400.
    _node.SetPlace(
        Place::Centered({std::min(_fit.WidthFraction * parent.x, _fit.MaxWidth), _fit.HeightFraction * parent.y}));
}

} // namespace Tarnwick::UI
