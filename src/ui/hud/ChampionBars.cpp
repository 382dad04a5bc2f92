/*
 * Draws the champion's health bar and, below it, a thinner bar for Doom and experience.
 * ChampionBars only places the two and passes the frame's data on; each bar builds its own trough,
 * fills and labels once and rewrites them in Refresh. Health, its trail, the pulse and the
 * displayed experience come from HudMotion, while Doom and the experience numbers are read from
 * the HudFrame.
 */
#include "ui/hud/ChampionBars.h"

#include "core/champion/ZarnCombatLogic.h"
#include "core/rewards/ExperienceSystem.h"
#include "ui/hud/HealthGauge.h"
#include "ui/hud/HudChrome.h"
#include "ui/hud/Readout.h"

namespace Tarnwick::UI {

namespace {

// A minor tick stands for 100 HP and a major one for 1000, drawn wider so that large health pools
// can be read quickly.
constexpr HealthGaugeLook GaugeLook{
    .Drain = HudColors::DrainBar,
    .HealFlash = {0.72f, 1.0f, 0.78f, 0.72f},
    .Shield = HudColors::ShieldOverlay,
    .LowHealth = {0.9f, 0.22f, 0.26f, 1.0f},
    .Ticks = {.HpPerMinorTick = 100.0f, .MinorPerMajor = 10, .MinorWidth = 1.3f, .MajorWidth = 2.4f},
};
constexpr Color RegenColor{0.76f, 1.0f, 0.78f, 1.0f};
// In the units of the label: a smaller rate would be printed as "+0.0", or as a "+0.1" that is
// hardly true.
constexpr float LeastShownRegen = 0.05f;

Place BarText() {
    return Place::Zone({0.06f, 0.04f}, {0.94f, 0.96f});
}

} // namespace

// The gauge is declared before the two labels and so is built first, which keeps the numbers on
// top of it.
class ChampionBars::HealthBar : public UiNode {
public:
    HealthBar(const UiSeat& seat, UiFactory& ui, float font)
        : UiNode(seat), _gauge(AddFramedGauge(ui)),
          _text(CreateLabel(ui, *this, "HpTxt", BarText(), "580 / 580", {0.68f * font, font}, UiTheme::ParchmentIvory)),
          _regen(CreateLabel(ui, *this, "HpRegenTxt", Place::Zone({0.74f, 0.04f}, {0.975f, 0.96f}), "",
                             {0.56f * font, 0.8f * font}, RegenColor, TextAlign::Right)) {
        ThickenRim(_text.Label());
        ThickenRim(_regen.Label());
    }

    // Numbers are rounded up, so a champion with a sliver of health never reads 0. The third value
    // is 0 when no shield is shown, since that format does not print it.
    void Refresh(const HudMotion& motion) {
        const HealthReading& health = motion.Health();
        _gauge.Show(health, motion.Trail(), motion.Pulse());
        if (health.ShowsShield()) {
            _text.Show("{} / {} (+{})", CeilToInt(health.Hp), CeilToInt(health.Max), CeilToInt(health.Shield));
        } else {
            _text.Show("{} / {}", CeilToInt(health.Hp), CeilToInt(health.Max), 0);
        }

        // Regeneration is hidden within half a point of full health: at 579.6 of 580 the text
        // already reads "580 / 580", and a "+" beside it would puzzle the player.
        if (motion.RegenRate() > LeastShownRegen && health.Hp < health.Max - 0.5f) {
            _regen.Show("+{:.1f}", RoundToTenth(motion.RegenRate()));
        } else {
            _regen.ShowText("");
        }
    }

private:
    HealthGauge& AddFramedGauge(UiFactory& ui) {
        CreateImage(*this, "HpTrough", Place::Zone({0.013f, 0.11f}, {0.987f, 0.89f}),
                    Flat({0.045f, 0.028f, 0.082f, 0.96f}));
        auto& gauge = Add<HealthGauge>("HpInner", Place::Zone({0.016f, 0.14f}, {0.984f, 0.86f}), ui, GaugeLook);
        // A null result means that no bezel was made, and an engraved border takes its place.
        if (AddGaugeBezel(ui, *this, "HpFrameBezel", Art::FrameChampionHpBarSliced, 28.0f) == nullptr) {
            AddEngravedBronzeBorder(Add("HpFrameFallback"), GoldBorder);
        }
        return gauge;
    }

    HealthGauge& _gauge;
    Readout<int, int, int> _text;
    Readout<float> _regen;
};

// Doom fills the upper part of the trough, from 0.34 up, and experience the lower 0.3, which
// leaves a thin gap between them. _inner must stay declared before both fills, because they are
// built inside it.
class ChampionBars::DoomXpBar : public UiNode {
public:
    DoomXpBar(const UiSeat& seat, UiFactory& ui, float font)
        : UiNode(seat), _inner(AddFramedTrough(ui)),
          _doom(CreateImage(_inner, "DoomFill", Place::Zone({0, 0.34f}, {1, 1}),
                            Filled(GlossSprite(ui), UiTheme::ArcaneDoomViolet))),
          _xp(CreateImage(_inner, "XpFill", Place::Zone({0, 0}, {1, 0.3f}),
                          Filled(GlossSprite(ui), UiTheme::ArcaneXpBlue))),
          _text(CreateLabel(ui, *this, "DoomXpTxt", BarText(), "", {0.65f * font, font}, UiTheme::WarmCream)) {
        _doom.SetFillAmount(0.0f);
        _xp.SetFillAmount(0.0f);
        ThickenRim(_text.Label());
    }

    // Both fills are written on each call, but the one label is shared: "DOOM READY" replaces the
    // experience numbers for as long as Doom is ready. The other branch must set both colours
    // back, or the ready tint would remain.
    void Refresh(const HudFrame& frame, const HudMotion& motion) {
        const Core::DoomGloomSystem& doom = frame.Logic.Doom();
        _doom.SetFillAmount(doom.DoomNormalized());
        _xp.SetFillAmount(motion.DisplayedXp());
        if (doom.IsDoomReady()) {
            // The blend towards cyan runs from 0.45 to 0.9 as the pulse goes from 0 to 1, so a
            // ready bar never falls back to plain violet.
            _doom.SetColor(Lerp(UiTheme::ArcaneDoomViolet, HudColors::DoomReadyCyan, 0.45f * motion.Pulse() + 0.45f));
            _text.ShowText("DOOM READY");
            _text.Label().SetColor(Lerp(HudColors::DoomReadyCyan, Colors::White, 0.35f * motion.Pulse() + 0.35f));
        } else {
            _doom.SetColor(UiTheme::ArcaneDoomViolet);
            // Rounding down what is earned and up what is needed keeps the text from looking
            // complete too early: 99.7 of 100 reads "99 / 100".
            _text.Show("XP {} / {}", FloorToInt(frame.Xp.CurrentXp()), CeilToInt(frame.Xp.XpToNextLevel()));
            _text.Label().SetColor(UiTheme::WarmCream);
        }
    }

private:
    UiNode& AddFramedTrough(UiFactory& ui) {
        CreateImage(*this, "LowTrough", Place::Zone({0.013f, 0.12f}, {0.987f, 0.88f}),
                    Flat({0.04f, 0.025f, 0.075f, 0.96f}));
        UiNode& inner = Add("LowInner", Place::Zone({0.016f, 0.16f}, {0.984f, 0.84f}));
        AddGaugeBezel(ui, *this, "LowFrameBezel", Art::FrameDoomResourceBarSliced, 19.0f);
        return inner;
    }

    UiNode& _inner;
    UiImage& _doom;
    UiImage& _xp;
    Readout<int, int> _text;
};

// The layout's two fractions are independent. With 0.46 and 0.41 a gap of 0.05 of the height parts
// the bars; a LowTop above HpBottom would make them overlap.
ChampionBars::ChampionBars(const UiSeat& seat, UiFactory& ui, const ChampionBarsLayout& layout)
    : UiNode(seat), _health(Add<HealthBar>("HpBar", Place::Zone({0, layout.HpBottom}, {1, 1}), ui, layout.HpFont)),
      _doomXp(Add<DoomXpBar>("DoomXpBar", Place::Zone({0, 0}, {1, layout.LowTop}), ui, layout.LowFont)) {}

void ChampionBars::Refresh(const HudFrame& frame, const HudMotion& motion) {
    _health.Refresh(motion);
    _doomXp.Refresh(frame, motion);
}

} // namespace Tarnwick::UI
