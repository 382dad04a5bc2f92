/*
 * Takes a snapshot of one slot's cooldown from the combat logic and turns it into the text on its
 * button.
 */
#include "ui/hud/SlotCooldown.h"

#include "core/champion/ZarnCombatLogic.h"

namespace Tarnwick::UI {

namespace {

constexpr float ReadySeconds = 0.05f;
constexpr float WholeSecondsFrom = 10.0f;

// The floor of 0.01 avoids dividing by zero when a slot has no cooldown.
float SweepOf(float remaining, float total) {
    return Clamp01(remaining / std::max(0.01f, total));
}

} // namespace

SlotCooldown SlotCooldown::Of(const Core::ZarnCombatLogic& logic, int slot) {
    if (slot == DashSlot) {
        const float remaining = logic.GetDashCooldownRemaining();
        return {.Remaining = remaining, .Sweep = SweepOf(remaining, logic.GetDashCooldownTotal()), .IsDash = true};
    }
    const bool isUltimate = slot == Core::SpellSlots::R;
    SlotCooldown cooldown{.Remaining = logic.GetSpellCooldownRemaining(slot),
                          .CanRecast = isUltimate && logic.CanRecastR()};
    cooldown.Sweep = cooldown.CanRecast ? 0.0f : SweepOf(cooldown.Remaining, logic.GetSpellCooldownTotal(slot));
    // Uses `IsReady`, so `Remaining` must be set first.
    cooldown.WillFear = !isUltimate && cooldown.IsReady() && logic.Doom().IsDoomReady();
    return cooldown;
}

bool SlotCooldown::IsReady() const {
    return Remaining <= ReadySeconds;
}

void SlotCooldown::WriteTo(Readout<float>& readout) const {
    if (CanRecast) {
        readout.ShowText("DIVE!");
    } else if (IsReady()) {
        readout.ShowText("");
    } else if (Remaining >= WholeSecondsFrom && !IsDash) {
        // Rounded up: 10.2 seconds read as 11.
        readout.Show("{:.0f}", std::ceil(Remaining));
    } else {
        // Rounding before the readout compares values means that the text is rebuilt only when the
        // tenth changes.
        readout.Show("{:.1f}", RoundToTenth(Remaining));
    }
}

} // namespace Tarnwick::UI
