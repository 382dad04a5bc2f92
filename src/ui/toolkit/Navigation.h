#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

/// Focuses the first control in or under `root` that is shown, interactable and navigable, if there is one.
void SelectFirstInteractable(UiNode& root);

/// Links the items up and down in order, leaving out those that are null or inactive. Wire again after hiding one.
void WireVerticalNavigation(const std::vector<UiControl*>& items, bool wrap = true);
void WireHorizontalNavigation(const std::vector<UiControl*>& items, bool wrap = true);

} // namespace Tarnwick::UI
