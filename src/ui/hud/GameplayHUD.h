#pragma once

#include "ui/hud/HudFrame.h"
#include "ui/hud/HudKeyLabels.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Engine {
struct Context;
}
namespace Tarnwick::Persistence {
struct SettingsData;
}

namespace Tarnwick::UI {

class QuarnMinimapUI;
class ZarnOverheadHealthBar;

/// What the HUD's buttons ask for.
struct HudActions {
    OnClick OnShop{};
    OnClick OnPause{};
    OnClick OnSkipIntermission{};
    OnClick OnCancelRecall{};
};

/// The arena's heads-up display, to be stretched over the safe area. It holds a desktop and a mobile layout and shows
/// the one that the layout profile asks for. It animates on unscaled time, so it keeps moving while the run is paused.
class GameplayHUD : public UiNode {
public:
    GameplayHUD(const UiSeat& seat, UiFactory& ui, const Engine::Context& context, const HudActions& actions);
    ~GameplayHUD() override;

    /// Once a frame, paused or not.
    void UpdateHud(const HudFrame& frame);
    /// Shows the bar of `boss`, and a minimap pip of every rank, until the next update: for a frame that draws them
    /// ahead, so that the first boss to come costs no more than the next.
    void ShowBossAhead(const Core::EnemySimAgent& boss);
    /// The layout, the minimap and the HUD's scale.
    void ApplyUiSettings(const Persistence::SettingsData& settings);
    /// A blank recall or shop label keeps the one before.
    void SetKeyLabels(const HudKeyLabels& labels);

    /// Shows the title on the centre banner. A plain wave title only pulses the wave banner.
    void ShowMilestone(std::string_view title);
    void PulseWaveBanner();
    /// "WAVE 7" or "ENDLESS WAVE 21", in any case.
    static bool IsPlainWaveStartTitle(std::string_view title);

    QuarnMinimapUI& Minimap() const;
    ZarnOverheadHealthBar& OverheadBar() const;
    bool IsMilestoneBannerActive() const;
    bool IsRecallBarActive() const;
    float RecallBarFillAmount() const;
    UiButton& RecallCancelButton() const;

    void Update(const UiTime&) override;

private:
    struct Parts;

    /// Places and scales everything for the layout, the screen and the settings as they now are.
    void Arrange();
    void ArrangeForDesktop(Vec2 screen);
    void ArrangeForMobile();
    /// Hides, while `covered`, what the augment screen would half cover: all that hangs from the top centre, and the
    /// fountain's pill, which on a desktop stands just behind the foot of the cards.
    void KeepTopClear(bool covered);

    UiFactory& _ui;
    const Engine::Context& _context;
    std::unique_ptr<Parts> _parts;
    SizeWatch _size{*this};
    HudKeyLabels _keyLabels;
    float _hudScale = 1.0f;
    bool _isMobileLayout = false;
};

} // namespace Tarnwick::UI
