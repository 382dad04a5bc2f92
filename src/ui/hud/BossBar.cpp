/*
 * Shows the boss's name, health and shield in a plaque that is hidden unless a living boss is
 * passed in. Refresh turns the agent's numbers into a HealthReading, steps the lagging trail and
 * then writes the gauge and the caption. The trail compares each call with the one before it,
 * through the remembered fraction and id.
 */
#include "ui/hud/BossBar.h"

#include "base/Text.h"
#include "core/horde/EnemySimAgent.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

/// Of the bar: a smaller loss in one frame does not hold the trail.
constexpr float LeastHit = 0.005f;

} // namespace

BossBar::BossBar(const UiSeat& seat, UiFactory& ui)
    : UiImage(seat),
      _caption(CreateLabel(ui, *this, "BossName", Place::Zone({0.09f, 0.48f}, {0.91f, 0.86f}), "QUARN QUELLION",
                           {11, 18.5f}, UiTheme::BronzeBright, TextAlign::Center, TextStyle::GoldHeader)
                   .SetSpacing(1.6f)) {
    DressAsChrome(*this, ui[Art::FrameBannerPlaque], 82.0f);
    AddGauge(ui);
    SetActive(false);
}

// The trail lies behind the fill, so only the part beyond the current health is seen. Shield,
// ticks and bezel follow on top. The ticks stand 250 HP apart, with a major one each 1000.
void BossBar::AddGauge(UiFactory& ui) {
    UiNode& zone = Add("BossHpZone", Place::Zone({0.09f, 0.19f}, {0.91f, 0.45f}));
    CreateImage(zone, "BossTrough", Place::Fill(), Flat({0.045f, 0.025f, 0.075f, 0.96f}));
    UiNode& inner = zone.Add("BossInner", Place::Zone({0.008f, 0.12f}, {0.992f, 0.88f}));
    const Sprite& gloss = GlossSprite(ui);
    _drain = &CreateImage(inner, "BossDrain", Place::Fill(), Filled(gloss, HudColors::DrainBar));
    _fill = &CreateImage(inner, "BossFill", Place::Fill(), Filled(gloss, UiTheme::BossCrimson));
    _shield = &CreateImage(inner, "BossShield", Place::Fill(), Stretched(gloss, HudColors::ShieldOverlay));
    _ticks = &inner.Add<HpSegmentTicksGraphic>("BossTicks", Place::Fill(),
                                               HpTickStyle{.HpPerMinorTick = 250.0f, .MinorPerMajor = 4});
    AddGaugeBezel(ui, zone, "BossGaugeBezel", Art::FrameChampionHpBarSliced, 22.0f);
}

void BossBar::Refresh(const Core::EnemySimAgent* boss, float dt) {
    const bool alive = boss != nullptr && boss->Alive;
    SetActive(alive);
    if (!alive) {
        return;
    }
    const auto health = HealthReading::Of(boss->Hp, boss->MaxHp, boss->Shield);
    const float fraction = health.HpFraction();
    StepTrail(boss->Id, fraction, dt);

    _fill->SetFillAmount(fraction);
    _drain->SetFillAmount(_trail.Fraction());
    _shield->SetEnabled(health.ShowsShield());
    // The shield is stretched rather than filled: moving its anchors makes it begin exactly where
    // the health ends.
    _shield->SetAnchors({fraction, 0.0f}, {health.ShieldEndFraction(), 1.0f});
    _ticks->SetMaxHp(health.Scale());
    ShowCaption(boss->Def.DisplayName, health);
}

void BossBar::StepTrail(int bossId, float fraction, float dt) {
    const float before = std::exchange(_lastFraction, fraction);
    // _trackedId is empty at first, so the first boss counts as new too. A new boss starts with
    // the trail at its own health instead of draining from the last one's.
    if (std::exchange(_trackedId, bossId) != bossId) {
        _trail = DrainTrail(DrainPerSecond, fraction);
    } else if (fraction < before - LeastHit) {
        // A drop from 0.80 to 0.79 holds the trail at 0.80; a drop from 0.800 to 0.797 is below
        // LeastHit and lets it go on following.
        _trail.NoteHit(before);
    } else {
        _trail.Follow(fraction, dt);
    }
}

// The upper-case name is rebuilt only when the name changes. Health is rounded up, so a boss with
// 0.3 HP left reads 1 and not 0.
void BossBar::ShowCaption(std::string_view name, const HealthReading& health) {
    if (name != _name) {
        _name = name;
        _upperCaseName = Text::ToUpper(name);
    }
    if (health.ShowsShield()) {
        _caption.Show("{}  •  {} HP (+{})", _upperCaseName, CeilToInt(health.Hp), CeilToInt(health.Shield));
    } else {
        // The caption takes three values; this format has no place for the last, so 0 fills it.
        _caption.Show("{}  •  {} HP", _upperCaseName, CeilToInt(health.Hp), 0);
    }
}

} // namespace Tarnwick::UI
