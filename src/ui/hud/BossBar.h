#pragma once

#include "ui/hud/HealthTrail.h"
#include "ui/hud/HpSegmentTicksGraphic.h"
#include "ui/hud/Readout.h"

#include <string>

namespace Tarnwick::Core {
struct EnemySimAgent;
}

namespace Tarnwick::UI {

class UiFactory;

/// The name and the health of the boss, for as long as one lives.
class BossBar : public UiImage {
public:
    BossBar(const UiSeat& seat, UiFactory& ui);

    void Refresh(const Core::EnemySimAgent* boss, float dt);
    /// How far down from the top it reaches; 0 while it is hidden.
    float HangingDepth() const { return IsActive() ? Size().y - Placement().Position.y : 0.0f; }

private:
    static constexpr float DrainPerSecond = 0.55f;

    void AddGauge(UiFactory& ui);
    void StepTrail(int bossId, float fraction, float dt);
    void ShowCaption(std::string_view name, const HealthReading& health);

    Readout<std::string, int, int> _caption;
    UiImage* _drain = nullptr;
    UiImage* _fill = nullptr;
    UiImage* _shield = nullptr;
    HpSegmentTicksGraphic* _ticks = nullptr;

    std::string _name;
    std::string _upperCaseName;
    std::optional<int> _trackedId;
    float _lastFraction = 1.0f;
    DrainTrail _trail{DrainPerSecond};
};

} // namespace Tarnwick::UI
