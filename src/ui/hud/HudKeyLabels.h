#pragma once

#include <array>
#include <string>

namespace Tarnwick::Player {
class PlayerInputRouter;
}

namespace Tarnwick::UI {

/// The player's bindings, as the HUD prints them.
struct HudKeyLabels {
    /// Q, W, E, R and the dash.
    std::array<std::string, 5> Slots{"Q", "RMB", "E", "R", "SPC"};
    std::string Potion = "F";
    std::string Recall = "V";
    std::string Shop = "B";

    static HudKeyLabels From(const Player::PlayerInputRouter& input);
};

} // namespace Tarnwick::UI
