#pragma once

#include "ui/hud/HudMotion.h"
#include "ui/hud/Readout.h"

namespace Tarnwick::UI {

class UiFactory;

struct WaveBannerStyle {
    float Width = 0.0f;
    float WaveFont = 0.0f;
    float RemainingFont = 0.0f;
    /// A literal, which takes the number of enemies left.
    std::string_view RemainingFormat;
};

/// The wave's number, the enemies left in it, and a strip that fills as they fall. It sizes itself to its art.
class WaveBanner : public UiImage {
public:
    WaveBanner(const UiSeat& seat, UiFactory& ui, const WaveBannerStyle& style);

    void Refresh(const HudFrame& frame, const HudMotion& motion);

private:
    struct Metrics;

    const Metrics& Dress(UiFactory& ui, float width);

    const Metrics& _metrics;
    std::string_view _remainingFormat;
    Readout<int> _wave;
    Readout<int> _remaining;
    UiImage* _progress = nullptr;
};

} // namespace Tarnwick::UI
