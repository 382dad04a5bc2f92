#pragma once

#include "ui/hud/HudMotion.h"
#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

class UiFactory;

struct ChampionBarsLayout {
    /// Fractions of the height: where the health bar begins, and where the one under it ends.
    float HpBottom = 0.0f;
    float LowTop = 0.0f;
    float HpFont = 0.0f;
    float LowFont = 0.0f;
};

/// The health bar, over a second bar that Doom and experience share.
class ChampionBars : public UiNode {
public:
    ChampionBars(const UiSeat& seat, UiFactory& ui, const ChampionBarsLayout& layout);

    void Refresh(const HudFrame& frame, const HudMotion& motion);

private:
    class HealthBar;
    class DoomXpBar;

    HealthBar& _health;
    DoomXpBar& _doomXp;
};

} // namespace Tarnwick::UI
