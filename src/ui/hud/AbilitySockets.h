#pragma once

#include "ui/hud/SlotCooldown.h"

namespace Tarnwick::UI {

class UiFactory;

/// A spell or the dash on the console: its icon, its cooldown and its key.
class SpellSocket : public UiNode {
public:
    SpellSocket(const UiSeat& seat, UiFactory& ui, int slot, float size);

    void SetKeyLabel(std::string_view label) { _key.SetText(label); }
    void Refresh(const SlotCooldown& cooldown, float pulse);

private:
    Color RimColor(const SlotCooldown& cooldown, float pulse) const;

    UiImage& _sweep;
    UiImage& _rim;
    Readout<float> _countdown;
    UiText& _key;
};

class PotionSocket : public UiNode {
public:
    PotionSocket(const UiSeat& seat, UiFactory& ui);

    void SetKeyLabel(std::string_view label) { _key.SetText(label); }
    void Refresh(int charges);

private:
    UiText& _key;
    Readout<int, int> _count;
};

/// "1/2", in green while there is a charge left.
void ShowPotionCharges(Readout<int, int>& readout, int charges);

} // namespace Tarnwick::UI
