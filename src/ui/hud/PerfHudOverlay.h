#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Engine {
struct GraphicsFacts;
}

namespace Tarnwick::UI {

struct PerfCounts {
    int VisibleChunks = 0;
    int TotalChunks = 0;
    int Enemies = 0;
};

/// The frame rate and the load on the scene, in a corner of the safe area, over which it is to be stretched.
/// It starts hidden, and F3 toggles it.
class PerfHudOverlay : public UiNode {
public:
    /// `getCounts` is asked four times a second while the panel shows.
    PerfHudOverlay(const UiSeat& seat, UiFactory& ui, const Engine::GraphicsFacts& graphics,
                   Callback<PerfCounts()> getCounts);

    void SetVisible(bool visible);
    bool IsVisible() const { return _panel.IsActive(); }

    void Update(const UiTime& time) override;

private:
    void RefreshText();

    UiFactory& _ui;
    UiImage& _panel;
    UiText& _label;
    Callback<PerfCounts()> _getCounts;
    std::string _deviceLine;
    float _smoothDt = 0.016f;
    float _refreshTimer = 0.0f;
};

} // namespace Tarnwick::UI
