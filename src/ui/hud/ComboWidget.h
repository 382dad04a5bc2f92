#pragma once

#include "core/Countdown.h"
#include "ui/hud/Readout.h"

namespace Tarnwick::Core {
class MassacreComboSystem;
}

namespace Tarnwick::UI {

class UiFactory;

/// The kill combo: its tier, its count and the time left. It shows from the third kill, and pops at each one.
class ComboWidget : public UiImage {
public:
    ComboWidget(const UiSeat& seat, UiFactory& ui);

    void Refresh(const Core::MassacreComboSystem& combo, float dt);

private:
    UiText& _tier;
    Readout<int> _count;
    UiImage* _decay = nullptr;
    int _lastCount = 0;
    Core::Countdown _pop;
};

} // namespace Tarnwick::UI
