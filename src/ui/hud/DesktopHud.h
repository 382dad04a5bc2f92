#pragma once

#include "core/Countdown.h"
#include "ui/hud/ConsoleFit.h"
#include "ui/hud/GameplayHUD.h"

namespace Tarnwick::UI {

class ChampionConsole;
class ComboWidget;
class GoldCluster;
class HudMotion;
class WaveBanner;

/// The widgets of the desktop layout: the wave at the top left, gold and combo at the top right, the console below.
class DesktopHud : public UiNode {
public:
    DesktopHud(const UiSeat& seat, UiFactory& ui, const HudActions& actions);

    void Fit(float hudScale, const ConsoleFit& console);
    void SetKeyLabels(const HudKeyLabels& labels);
    void PulseWaveBanner();
    void Refresh(const HudFrame& frame, const HudMotion& motion);

private:
    void ScaleWaveBanner();

    WaveBanner& _wave;
    GoldCluster& _topRight;
    ComboWidget& _combo;
    ChampionConsole& _console;
    float _hudScale = 1.0f;
    Core::Countdown _wavePulse;
};

} // namespace Tarnwick::UI
