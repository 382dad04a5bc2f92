#pragma once

#include "ui/hud/ConsoleFit.h"
#include "ui/hud/HudFrame.h"
#include "ui/hud/Readout.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

/// The countdown to the next wave, and the pill that says when the shop will open.
class IntermissionPrompts : public UiNode {
public:
    IntermissionPrompts(const UiSeat& seat, UiFactory& ui, OnClick onSkip);

    /// The pill stands on the console, and names the shop's key.
    void ArrangeForDesktop(const ConsoleFit& console, std::string_view shopKey);
    /// The pill hangs under whatever bars there are at the top.
    void ArrangeForMobile();
    void Refresh(const HudFrame& frame);
    /// How far down from the top the prompts that hang there reach; 0 when none shows.
    float HangingDepth() const;

private:
    void HangPill();

    UiImage& _bar;
    Readout<float> _countdown;
    UiImage& _pill;
    UiText& _hint;
    bool _isMobile = false;
};

} // namespace Tarnwick::UI
