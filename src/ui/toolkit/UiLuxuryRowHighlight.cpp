/*
 * A single number, `_blend`, runs from 0 at rest to 1 when lit, and `ApplyLook` derives the
 * colours and alphas of all the parts from it. Pointer and selection events set flags, from which
 * `Target` gives the end value, and `Update` eases towards it. Locking and disabling jump there
 * without a fade.
 */
#include "ui/toolkit/UiLuxuryRowHighlight.h"

#include "ui/toolkit/UiTheme.h"

namespace Tarnwick::UI {

namespace {

constexpr UiSound HoverSound{0.25f, 0.06f, "sfx_ui_hover"};
constexpr Color RestingIcon{0.84f, 0.75f, 0.56f, 0.88f};
constexpr float BlendRate = 16.0f;
constexpr float SettledBlend = 0.002f;
// Must stay above `SettledBlend`: a fade-out stops up to 0.002 short of 0, and only a higher
// threshold makes sure that the glow and underline end up disabled.
constexpr float VisibleBlend = 0.01f;
constexpr float GlowAlpha = 0.92f;
constexpr float UnderlineAlpha = 0.85f;

} // namespace

UiLuxuryRowHighlight::UiLuxuryRowHighlight(UiNode& /*row*/, UiSounds sounds, RowHighlightParts parts)
    : _sounds(sounds), _parts(std::move(parts)) {
    // Sets the resting look now, because `Update` touches nothing while the blend is already at
    // its target.
    ApplyLook();
}

void UiLuxuryRowHighlight::SetLockedActive(bool active) {
    _lockedActive = active;
    ApplyInstant();
}

void UiLuxuryRowHighlight::ApplyInstant() {
    _blend = Target();
    ApplyLook();
}

void UiLuxuryRowHighlight::Update(const UiTime& time) {
    if (std::abs(_blend - Target()) > SettledBlend) {
        _blend = Lerp(_blend, Target(), time.Delta * BlendRate);
        ApplyLook();
    }
}

void UiLuxuryRowHighlight::OnDisable() {
    // The lock is not cleared, so an open row is still the open one when it is enabled again.
    _hovered = false;
    _selected = false;
    ApplyInstant();
}

void UiLuxuryRowHighlight::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    _sounds.Play(HoverSound);
}

void UiLuxuryRowHighlight::ApplyLook() {
    const bool lit = !_lockedActive && _blend > VisibleBlend;
    if (_parts.HoverBg) {
        _parts.HoverBg->SetEnabled(lit);
        _parts.HoverBg->SetAlpha(_blend * GlowAlpha);
    }
    if (_parts.Underline) {
        _parts.Underline->SetEnabled(lit);
        _parts.Underline->SetColor(UiTheme::ChampagneGold.WithAlpha(_blend * UnderlineAlpha));
    }
    if (_parts.Label && !_lockedActive) {
        _parts.Label->SetColor(Lerp(UiTheme::ParchmentMuted, UiTheme::BronzeBright, _blend));
    }
    if (_parts.Icon) {
        _parts.Icon->SetColor(Lerp(RestingIcon, UiTheme::BronzeBright, _lockedActive ? 1.0f : _blend));
    }
}

} // namespace Tarnwick::UI
