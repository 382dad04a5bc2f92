#pragma once

#include "ui/hud/Readout.h"

namespace Tarnwick::Core {
class ZarnCombatLogic;
}

namespace Tarnwick::UI {

/// The slots of the console and of the touch orbs: the four spells, then these two.
inline constexpr int DashSlot = 4;
inline constexpr int PotionSlot = 5;

/// How the button of a spell or of the dash stands.
struct SlotCooldown {
    float Remaining = 0.0f;
    /// The share of the button to darken.
    float Sweep = 0.0f;
    bool IsDash = false;
    /// R has landed, and may be pressed again to dive.
    bool CanRecast = false;
    /// It is ready, and will spend a full Doom meter.
    bool WillFear = false;

    static SlotCooldown Of(const Core::ZarnCombatLogic& logic, int slot);

    bool IsReady() const;
    /// Whole seconds for a long wait, tenths for a short one and for the dash, and nothing when ready.
    void WriteTo(Readout<float>& readout) const;
};

} // namespace Tarnwick::UI
