/*
 * Shows a countdown bar with a skip button during the intermission, and a sanctuary hint during
 * the intermission or while the player is in the fountain. One of the Arrange methods sets the
 * hint's text and place for the layout; Refresh then switches both panels each frame. HangingDepth
 * reports the space they take, so that other things can keep clear.
 */
#include "ui/hud/IntermissionPrompts.h"

#include "core/waves/WaveDirectorLogic.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

constexpr float BarTop = -108.0f;
constexpr Vec2 BarSize{490.0f, 54.0f};
constexpr float PillHeight = 38.0f;
constexpr float MobilePillTop = -104.0f;
constexpr float MobilePillTopUnderBar = BarTop - BarSize.y - 8.0f;

} // namespace

// The labels are built inside _bar and _pill, so the class must declare each panel before its
// label.
IntermissionPrompts::IntermissionPrompts(const UiSeat& seat, UiFactory& ui, OnClick onSkip)
    : UiNode(seat), _bar(CreateSlicedChrome(*this, "IntermissionBar", Place::Pin({0.5f, 1}, {0, BarTop}, BarSize),
                                            PillSprite(ui), BarSize.y)),
      _countdown(CreateLabel(ui, _bar, "InterTxt", Place::Fill({26, 0}, {-176, 0}), "NEXT WAVE IN 12.5s", {12, 17.5f},
                             UiTheme::ChampagneGold, TextAlign::Left)),
      _pill(CreateSlicedChrome(*this, "FountainHintPill", {}, PillSprite(ui), PillHeight)),
      _hint(CreateLabel(ui, _pill, "FountainHint", Place::Zone({0.06f, 0.08f}, {0.94f, 0.92f}), "", {11, 15.5f},
                        UiTheme::ChampagneGold)
                .SetMarkup(false)) {
    ui.CreateOrnateButton(_bar, "SkipBtn", Place::Zone({1, 0.14f}, {1, 0.86f}, {-164, 0}, {-14, 0}), "START NOW",
                          ButtonStyle::Primary, 15.5f, std::move(onSkip));
    _bar.SetActive(false);
    _pill.SetActive(false);
}

void IntermissionPrompts::ArrangeForDesktop(const ConsoleFit& console, std::string_view shopKey) {
    _isMobile = false;
    _pill.SetPlace(Place::Pin({0.5f, 0}, {console.OffsetX, console.Top() + 10.0f}, {460, PillHeight}));
    _hint.SetText(fmt::format("FOUNTAIN SANCTUARY  •  PRESS [{}] FOR SHOP", shopKey));
}

void IntermissionPrompts::ArrangeForMobile() {
    _isMobile = true;
    HangPill();
    _hint.SetText("FOUNTAIN SANCTUARY  •  TAP SHOP");
}

void IntermissionPrompts::HangPill() {
    // Reads whether the bar is showing, so the bar must be switched before this runs. The top is
    // -104 alone, or -108 - 54 - 8 = -170 under the bar.
    const float top = _bar.IsActive() ? MobilePillTopUnderBar : MobilePillTop;
    _pill.SetPlace(Place::Pin({0.5f, 1}, {0, top}, {420, PillHeight}));
}

float IntermissionPrompts::HangingDepth() const {
    if (_isMobile && _pill.IsActive()) {
        // Positions below the top are negative: a pill at -170 reaches down to 170 + 38 = 208.
        return -_pill.Placement().Position.y + PillHeight;
    }
    // On desktop the pill stands at the bottom and doesn't count; the bar alone reaches 162.
    return _bar.IsActive() ? -BarTop + BarSize.y : 0.0f;
}

void IntermissionPrompts::Refresh(const HudFrame& frame) {
    const bool intermission = frame.Waves.Phase() == Core::WavePhase::Intermission;
    _bar.SetActive(intermission);
    if (intermission) {
        _countdown.Show("NEXT WAVE IN {:.1f}s", std::max(0.0f, RoundToTenth(frame.Waves.IntermissionRemaining())));
    }
    _pill.SetActive(intermission || frame.InFountain);
    if (_isMobile) {
        // The bar can come or go while the pill stays up in the fountain, so the place is worked
        // out again each time.
        HangPill();
    }
}

} // namespace Tarnwick::UI
