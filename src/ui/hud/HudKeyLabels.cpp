/*
 * Asks the input router for the present key labels, in compact form for the three named actions,
 * and gathers them into one set of strings.
 */
#include "ui/hud/HudKeyLabels.h"

#include "player/input/PlayerInputRouter.h"

namespace Tarnwick::UI {

HudKeyLabels HudKeyLabels::From(const Player::PlayerInputRouter& input) {
    using Persistence::GameActionId;
    constexpr bool Compact = true;

    HudKeyLabels labels{.Potion = input.GetActionDisplayLabel(GameActionId::Potion, Compact),
                        .Recall = input.GetActionDisplayLabel(GameActionId::Recall, Compact),
                        .Shop = input.GetActionDisplayLabel(GameActionId::Shop, Compact)};
    for (int slot = 0; slot < std::ssize(labels.Slots); ++slot) {
        // The array index is also the router's slot number, so the two orders must agree.
        labels.Slots[slot] = input.GetSlotKeyDisplayLabel(slot);
    }
    return labels;
}

} // namespace Tarnwick::UI
