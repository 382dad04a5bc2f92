/*
 * Builds the desktop widgets and passes each frame's data on to them. Fit stores the HUD's scale
 * and places the console by a fit worked out elsewhere, while Refresh feeds the widgets and
 * advances the wave banner's pulse. Both end up setting the banner's scale through
 * ScaleWaveBanner, because the stored scale and the pulse have to be multiplied together.
 */
#include "ui/hud/DesktopHud.h"

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/InventoryManager.h"
#include "ui/hud/ChampionConsole.h"
#include "ui/hud/ComboWidget.h"
#include "ui/hud/GoldCluster.h"
#include "ui/hud/WaveBanner.h"

namespace Tarnwick::UI {

namespace {

constexpr WaveBannerStyle WaveStyle{
    .Width = 364.0f, .WaveFont = 19.5f, .RemainingFont = 13.0f, .RemainingFormat = "Remaining: {}"};
constexpr GoldClusterStyle GoldStyle{.Prefix = "", .PillSize = {248, 46}, .GoldFont = 20.0f, .ShopFont = 15.0f};

constexpr float WavePulseSeconds = 0.55f;
constexpr float WavePulseSwell = 0.065f;

} // namespace

// The combo is a child of the gold cluster, so it takes on that node's scale and Fit need not set
// one. It also means that _topRight must stay declared before _combo.
DesktopHud::DesktopHud(const UiSeat& seat, UiFactory& ui, const HudActions& actions)
    : UiNode(seat), _wave(Add<WaveBanner>("WaveBanner", Place::Pin({0, 1}, {16, -12}, {0, 0}), ui, WaveStyle)),
      _topRight(Add<GoldCluster>("TopRightGroup", Place::Pin({1, 1}, {-18, -16}, {304, 152}), ui, GoldStyle,
                                 actions.OnShop, actions.OnPause)),
      _combo(_topRight.Add<ComboWidget>("MassacreWidget", Place::Zone({1, 1}, {1, 1}, {-248, -124}, {0, -58}), ui)),
      _console(Add<ChampionConsole>("ChampionConsole", Place::Pin({0.5f, 0}, {0, ConsoleBottomMargin}, ConsoleRefSize),
                                    ui)) {}

void DesktopHud::Fit(float hudScale, const ConsoleFit& console) {
    _hudScale = hudScale;
    ScaleWaveBanner();
    _topRight.SetScale(hudScale);
    _console.SetScale(console.Scale());
    _console.SetPosition({console.OffsetX, ConsoleBottomMargin});
}

void DesktopHud::SetKeyLabels(const HudKeyLabels& labels) {
    _console.SetKeyLabels(labels);
}

void DesktopHud::PulseWaveBanner() {
    _wavePulse.Start(WavePulseSeconds);
}

void DesktopHud::Refresh(const HudFrame& frame, const HudMotion& motion) {
    _console.Refresh(frame, motion);
    _topRight.Refresh(frame.Inventory.Gold());
    _combo.Refresh(frame.Logic.Massacre(), motion.DeltaTime());
    _wave.Refresh(frame, motion);
    _wavePulse.Tick(motion.DeltaTime());
    ScaleWaveBanner();
}

void DesktopHud::ScaleWaveBanner() {
    // As the time left runs from full to zero, the sine goes 0, 1, 0, so the banner swells and
    // returns without a jump. At a HUD scale of 1 it peaks at 1.065 halfway through.
    _wave.SetScale(_hudScale * (1.0f + WavePulseSwell * std::sin(Pi * _wavePulse.Remaining() / WavePulseSeconds)));
}

} // namespace Tarnwick::UI
