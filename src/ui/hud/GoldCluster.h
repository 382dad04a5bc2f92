#pragma once

#include "ui/hud/Readout.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

struct GoldClusterStyle {
    /// Put before the names of the nodes, to tell one layout's from the other's.
    std::string_view Prefix;
    /// The pause button is as high as the pill.
    Vec2 PillSize{0.0f};
    float GoldFont = 0.0f;
    float ShopFont = 0.0f;
};

/// The purse with its shop button, and the pause button, which hang from this node's top-right corner.
class GoldCluster : public UiNode {
public:
    GoldCluster(const UiSeat& seat, UiFactory& ui, const GoldClusterStyle& style, OnClick onShop, OnClick onPause);

    void Refresh(int gold) { _gold.Show("{} G", gold); }

private:
    Readout<int> _gold;
};

} // namespace Tarnwick::UI
