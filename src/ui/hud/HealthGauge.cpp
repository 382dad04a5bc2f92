/*
 * Draws a health reading and its trail as stacked images. Show is called with a trail that has
 * already been stepped: the trail gives the moving edges and the flash, the reading gives the
 * shield, the danger and the ticks.
 */
#include "ui/hud/HealthGauge.h"

#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

constexpr float LowHealthShare = 0.26f;

} // namespace

// The drain is added before the fill and so lies behind it, showing only past the fill's end. The
// emerald sprite brings its own colour and is tinted white, while the neutral gloss needs the
// emerald tint.
HealthGauge::HealthGauge(const UiSeat& seat, UiFactory& ui, const HealthGaugeLook& look)
    : UiNode(seat), _look(look), _healthyColor(ui[Art::FillHpEmerald7C] ? Colors::White : UiTheme::LiquidEmerald),
      _drain(CreateImage(*this, "HpDrainFill", Place::Fill(), Filled(GlossSprite(ui), look.Drain))),
      _fill(CreateImage(*this, "HpFill", Place::Fill(),
                        Filled(ui.Theme().FirstOf({Art::FillHpEmerald7C, Art::FillLiquidGloss}), _healthyColor))),
      _healFlash(CreateImage(*this, "HpHealFlash", Place::Fill(), Stretched(GlossSprite(ui), look.HealFlash))),
      _shield(CreateImage(*this, "ShieldOverlay", Place::Fill(), Stretched(GlossSprite(ui), look.Shield))),
      _ticks(Add<HpSegmentTicksGraphic>("HpTicks", Place::Fill(), look.Ticks)) {
    _healFlash.SetEnabled(false);
    _shield.SetEnabled(false);
}

void HealthGauge::Show(const HealthReading& health, const HealthTrail& trail, float pulse) {
    const float filled = trail.Displayed();
    // Zero at 26% of maximum health and one at none. At 13 of 100 it is 0.5, so the pulse moves
    // the tint between 0.225 and 0.4 of the way to the low colour.
    const float danger = 1.0f - health.Hp / health.Max / LowHealthShare;
    _drain.SetFillAmount(trail.Drain());
    _fill.SetFillAmount(filled);
    _fill.SetColor(Lerp(_healthyColor, _look.LowHealth, (0.35f * pulse + 0.45f) * danger));

    _healFlash.SetEnabled(trail.IsFlashing());
    if (trail.IsFlashing()) {
        _healFlash.SetAnchors({0.0f, 0.0f}, {filled, 1.0f});
        _healFlash.SetAlpha(_look.HealFlash.A * trail.HealFlash());
    }
    _shield.SetEnabled(health.ShowsShield());
    if (health.ShowsShield()) {
        // Starts at the eased fill, so that no gap opens while the fill moves. With 80 of 100
        // health and a shield of 40, the scale is 120 and the shield ends at 1.
        _shield.SetAnchors({filled, 0.0f}, {health.ShieldEndFraction(), 1.0f});
    }
    _ticks.SetMaxHp(health.Scale());
}

} // namespace Tarnwick::UI
