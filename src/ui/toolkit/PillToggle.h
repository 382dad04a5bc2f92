#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

class UiFactory;

/// It keeps no value: the owner flips its own in the handler, and shows the result with `SyncVisual`.
class PillToggle : public UiButton {
public:
    static constexpr Vec2 StandardSize{70.0f, 34.0f};

    PillToggle(const UiSeat& seat, UiFactory& ui, bool initial, OnClick onToggle);

    void SyncVisual(bool on);

private:
    UiImage& _knob;
};

} // namespace Tarnwick::UI
