#pragma once

#include "ui/hud/HealthTrail.h"
#include "ui/hud/HpSegmentTicksGraphic.h"

namespace Tarnwick::UI {

class UiFactory;

struct HealthGaugeLook {
    Color Drain;
    /// At its brightest.
    Color HealFlash;
    Color Shield;
    /// What the fill throbs towards when death is near.
    Color LowHealth;
    HpTickStyle Ticks;
};

/// The inside of a bar of the champion's health, which draws a `HealthTrail`.
class HealthGauge : public UiNode {
public:
    HealthGauge(const UiSeat& seat, UiFactory& ui, const HealthGaugeLook& look);

    void Show(const HealthReading& health, const HealthTrail& trail, float pulse);

private:
    HealthGaugeLook _look;
    Color _healthyColor;
    UiImage& _drain;
    UiImage& _fill;
    UiImage& _healFlash;
    UiImage& _shield;
    HpSegmentTicksGraphic& _ticks;
};

} // namespace Tarnwick::UI
