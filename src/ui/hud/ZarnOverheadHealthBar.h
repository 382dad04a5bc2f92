#pragma once

#include "ui/hud/HealthTrail.h"
#include "ui/hud/HudFrame.h"
#include "ui/hud/Readout.h"

namespace Tarnwick::Engine {
class RenderWorld;
}

namespace Tarnwick::UI {

class HealthGauge;
class UiFactory;

/// The small bar over the champion's head: health, Doom and level. It places itself, in a parent whose pivot is its
/// middle, and shows while he is alive and in the main camera's view.
class ZarnOverheadHealthBar : public UiNode {
public:
    ZarnOverheadHealthBar(const UiSeat& seat, UiFactory& ui, const Engine::RenderWorld& world);

    void ApplyLayout(bool isMobileLayout);
    void Sync(const HudFrame& frame, float dt, float pulse);
    /// The next `Sync` starts from a full bar, with no trail or flash.
    void ResetVisualState() { _trail = HealthTrail(Tuning); }

    const HealthTrail& Trail() const { return _trail; }

    /// The camera moves after the run's step: following it here keeps the bar from trailing by a frame.
    void Update(const UiTime&) override { FollowHead(); }

private:
    static constexpr HealthTrail::Tuning Tuning{.EaseRate = 16.0f, .DrainPerSecond = 0.58f, .FullFlash = 0.88f};

    /// False when the head is out of view.
    bool FollowHead();

    const Engine::RenderWorld& _world;
    HealthGauge& _health;
    UiImage& _doom;
    UiImage& _doomGlow;
    Readout<int> _level;
    HealthTrail _trail{Tuning};
    Vec3 _head{0.0f};
};

} // namespace Tarnwick::UI
