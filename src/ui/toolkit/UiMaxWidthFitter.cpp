/*
 * Sizes a node from its parent, which must exist, at construction, on enabling and whenever the
 * parent's size changes.
 */
#include "ui/toolkit/UiMaxWidthFitter.h"

namespace Tarnwick::UI {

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
    // By default a parent 1920 wide gives 1708.8, while one 2560 wide would give 2278.4 and is
    // held at 1740.
    _node.SetPlace(
        Place::Centered({std::min(_fit.WidthFraction * parent.x, _fit.MaxWidth), _fit.HeightFraction * parent.y}));
}

} // namespace Tarnwick::UI
