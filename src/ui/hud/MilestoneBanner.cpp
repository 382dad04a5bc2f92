/*
 * Plays a timed announcement. Show sets the title and starts the countdown, and Animate derives
 * the flash, fade and scale from the time left, then hides the toast when it runs out. KeepBelow
 * moves the toast independently of that, so it can be called while one is showing.
 */
#include "ui/hud/MilestoneBanner.h"

#include "core/Ease.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

constexpr float LifeSeconds = 1.45f;
constexpr float FlashSeconds = 0.14f;
constexpr float FlashAlpha = 0.22f;
constexpr float FadeInSeconds = 0.16f;
constexpr float FadeOutSeconds = 0.25f;
constexpr float SwellSeconds = 0.22f;
constexpr float StartScale = 0.88f;

constexpr Vec2 ToastAnchor{0.5f, 0.878f};
constexpr Vec2 ToastSize{540.0f, 81.0f};
/// Below a bar that it has to clear.
constexpr float ToastGap = 8.0f;

// The ceremonial art is used as one whole picture; failing that, the plaque is sliced to the
// toast's size.
UiImage& AddToast(UiFactory& ui, UiNode& parent) {
    const Place place = Place::At(ToastAnchor, {0, 0}, ToastSize);
    if (const Sprite& art = ui[Art::FrameCeremonialToast7C]) {
        return CreateImage(parent, "MilestoneBanner", place, Icon(art));
    }
    return CreateSlicedChrome(parent, "MilestoneBanner", place, ui[Art::FrameBannerPlaque], 76.0f);
}

} // namespace

MilestoneBanner::MilestoneBanner(const UiSeat& seat, UiFactory& ui)
    : UiNode(seat),
      _flash(CreateImage(*this, "MilestoneFlash", Place::Fill(), Flat(UiTheme::ChampagneGold.WithAlpha(0.0f)))),
      _toast(AddToast(ui, *this)),
      _title(CreateLabel(ui, _toast, "BanTxt", Place::Zone({0.2f, 0.222f}, {0.8f, 0.778f}), "LEVEL UP!", {14, 25},
                         UiTheme::BronzeBright, TextAlign::Center, TextStyle::GoldHeader)) {
    _toast.SetActive(false);
}

void MilestoneBanner::Show(std::string_view title) {
    _title.SetText(title);
    // The toast must be active before the next Animate, which takes a hidden toast for a dismissed
    // one and stops the countdown.
    _toast.SetActive(true);
    _toast.SetGroupAlpha(1.0f);
    _life.Start(LifeSeconds);
}

void MilestoneBanner::KeepBelow(float depth) {
    // The gap above the toast at rest. On a node 1080 high it is 0.122 * 1080 - 40.5, about 91; a
    // depth of 162 then lowers the toast by about 79.
    const float top = (1.0f - ToastAnchor.y) * Size().y - ToastSize.y / 2.0f;
    const float drop = depth > 0.0f ? std::max(0.0f, depth + ToastGap - top) : 0.0f;
    _toast.SetPosition({0.0f, -drop});
}

void MilestoneBanner::Animate(float dt) {
    if (!_life.IsRunning()) {
        return;
    }
    // While it runs the toast is only ever put away from outside, by whatever clears the screen for something else:
    // the announcement is over then, and must not come back on the next frame.
    if (!_toast.IsActive()) {
        _life.Stop();
        _flash.SetAlpha(0.0f);
        return;
    }
    _life.Tick(dt);
    const float elapsed = LifeSeconds - _life.Remaining();
    _flash.SetAlpha(Lerp(FlashAlpha, 0.0f, elapsed / FlashSeconds));
    // The smallest of the three wins: alpha rises over the first 0.16 seconds, holds at 1, and
    // falls over the last 0.25.
    _toast.SetGroupAlpha(std::min({elapsed / FadeInSeconds, _life.Remaining() / FadeOutSeconds, 1.0f}));
    _toast.SetScale(Lerp(StartScale, 1.0f, Core::Ease::OutBack(elapsed / SwellSeconds)));
    _toast.SetActive(_life.IsRunning());
}

} // namespace Tarnwick::UI
