#pragma once

#include "ui/hud/SlotCooldown.h"
#include "ui/toolkit/UiFactory.h"

// The look of the round buttons under the right thumb. Each places itself from its parent's lower-right corner.
namespace Tarnwick::UI {

/// A spell or the dash.
class TouchOrb : public UiImage {
public:
    static TouchOrb& Create(UiFactory& ui, UiNode& cluster, int slot);

    TouchOrb(const UiSeat& seat, UiFactory& ui, int slot);

    /// `pulse` runs from -1 to 1.
    void Refresh(const SlotCooldown& cooldown, float pulse);

private:
    UiImage& _glow;
    UiImage& _sweep;
    Readout<float> _countdown;
};

class PotionOrb : public UiButton {
public:
    PotionOrb(const UiSeat& seat, UiFactory& ui);

    void Refresh(int charges);

private:
    Readout<int, int> _count;
};

UiImage& CreateAttackOrb(UiFactory& ui, UiNode& cluster);

} // namespace Tarnwick::UI
