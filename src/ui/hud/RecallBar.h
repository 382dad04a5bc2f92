#pragma once

#include "ui/hud/HudFrame.h"
#include "ui/hud/Readout.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

/// The progress of a recall, with a button to break it off.
class RecallBar : public UiImage {
public:
    RecallBar(const UiSeat& seat, UiFactory& ui, OnClick onCancel);

    void SetHint(std::string_view hint) { _hint.SetText(hint); }
    void Refresh(const std::optional<RecallChannel>& channel, float pulse);

    float Progress() const { return _fill.FillAmount(); }
    UiButton& CancelButton() const { return _cancel; }

private:
    Readout<float> _timer;
    UiImage& _fill;
    UiText& _hint;
    UiButton& _cancel;
};

} // namespace Tarnwick::UI
