/*
 * Shows the running combo as a pill and hides it when the count is too low. Refresh takes the
 * combo system's state and the frame's time, tints the tier, count and decay bar in one colour,
 * and then scales the pill. The count seen last is kept between calls, so that a rise can be told
 * from a repeat and start the pop.
 */
#include "ui/hud/ComboWidget.h"

#include "core/ArtBible.h"
#include "core/Ease.h"
#include "core/champion/MassacreComboSystem.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

constexpr int LeastShownCount = 3;
constexpr float PopSeconds = 0.22f;
constexpr float PopSwell = 0.12f;

// A tier outside 1 to 3 gets the ivory.
Color TierColor(int tier) {
    switch (tier) {
    case 1: return Core::ArtBible::GloomMagenta;
    case 2: return HudColors::DoomReadyCyan;
    case 3: return UiTheme::BronzeBright;
    default: return UiTheme::ParchmentIvory;
    }
}

} // namespace

ComboWidget::ComboWidget(const UiSeat& seat, UiFactory& ui)
    : UiImage(seat), _tier(CreateLabel(ui, *this, "ComboTier", Place::Zone({0.13f, 0.34f}, {0.58f, 0.84f}), "SHADOW",
                                       {9.5f, 14.5f}, Core::ArtBible::GloomMagenta, TextAlign::Left)),
      _count(CreateLabel(ui, *this, "ComboCount", Place::Zone({0.56f, 0.3f}, {0.87f, 0.86f}), "x0", {13, 22},
                         UiTheme::BronzeBright, TextAlign::Right, TextStyle::GoldHeader)
                 .SetSpacing(0.4f)) {
    DressAsChrome(*this, PillSprite(ui), 64.0f);
    const Place strip = Place::Zone({0.13f, 0.15f}, {0.87f, 0.25f});
    CreateImage(*this, "ComboDecayBg", strip, Flat({0.05f, 0.03f, 0.09f, 0.9f}));
    _decay = &CreateImage(*this, "ComboDecay", strip, Filled(ui[Art::FillBarGlossNeutral], UiTheme::ArcaneDoomViolet));
    SetActive(false);
}

void ComboWidget::Refresh(const Core::MassacreComboSystem& combo, float dt) {
    SetActive(combo.ComboCount() >= LeastShownCount);
    if (!IsActive()) {
        // With the count forgotten, the next combo to be shown pops as it appears, since 0 is
        // below 3.
        _lastCount = 0;
        return;
    }
    // The exchange stores the new count and compares the old one. A fall from 9 to 4 is therefore
    // recorded without a pop.
    if (std::exchange(_lastCount, combo.ComboCount()) < combo.ComboCount()) {
        _pop.Start(PopSeconds);
    }

    const Color color = TierColor(combo.CurrentTier());
    _tier.SetText(combo.TierName().empty() ? "COMBO" : combo.TierName()).SetColor(color);
    _count.Show("x{}", combo.ComboCount());
    _count.Label().SetColor(color);
    _decay->SetFillAmount(combo.DecayNormalized());
    _decay->SetColor(color);

    _pop.Tick(dt);
    // Remaining falls to zero, so the curve is played from its end: the pill jumps to about 1.12
    // and settles back to 1.
    SetScale(_pop.IsRunning() ? 1.0f + PopSwell * Core::Ease::OutBack(_pop.Remaining() / PopSeconds) : 1.0f);
}

} // namespace Tarnwick::UI
