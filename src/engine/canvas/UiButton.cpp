/*
 * Notifies listeners first and calls the handler last, as it may destroy the button.
 */
#include "engine/canvas/UiButton.h"

namespace Tarnwick::Engine {

void UiButton::Click() {
    if (!IsShown() || !IsInteractable()) {
        return;
    }
    Notify([](UiListener& listener) { listener.OnActivate(); });
    _onClick();
}

} // namespace Tarnwick::Engine
