#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

struct HpTickStyle {
    float HpPerMinorTick = 100.0f;
    int MinorPerMajor = 10;
    float MinorWidth = 1.25f;
    float MajorWidth = 2.35f;
};

/// The marks that cut a health bar into fixed amounts, so that the size of a pool can be read at a glance.
class HpSegmentTicksGraphic : public UiGraphic {
public:
    HpSegmentTicksGraphic(const UiSeat& seat, const HpTickStyle& style);

    /// What the full width stands for. Cheap enough for every frame: a change of under 2 or so is ignored.
    void SetMaxHp(float maxHp);

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

    HpTickStyle _style;
    float _maxHp = 580.0f;
    int _tickKey = -1;
};

} // namespace Tarnwick::UI
