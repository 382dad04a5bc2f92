#pragma once

#include "ui/hud/GameplayHUD.h"
#include "ui/hud/Readout.h"

namespace Tarnwick::UI {

class ChampionBars;
class ComboWidget;
class GoldCluster;
class HudMotion;
class ItemRack;
class WaveBanner;

/// The widgets of the touch layout, which keep to the upper corners and leave the lower ones to the thumbs.
class MobileHud : public UiNode {
public:
    MobileHud(const UiSeat& seat, UiFactory& ui, const HudActions& actions);

    void Fit(float hudScale);
    void Refresh(const HudFrame& frame, const HudMotion& motion);

private:
    UiNode& _topLeft;
    ChampionBars& _bars;
    Readout<int> _level;
    WaveBanner& _wave;
    GoldCluster& _topRight;
    ItemRack& _items;
    ComboWidget& _combo;
};

} // namespace Tarnwick::UI
