#pragma once

#include "ui/toolkit/CanvasTypes.h"
#include "ui/toolkit/UiSounds.h"

namespace Tarnwick::UI {

/// Any of them may be left out.
struct RowHighlightParts {
    UiHandle<UiImage> HoverBg{};
    UiHandle<UiImage> Icon{};
    UiHandle<UiText> Label{};
    UiHandle<UiImage> Underline{};
};

/// Fades a row's glow, underline, label and icon in together while it is hovered or focused.
class UiLuxuryRowHighlight : public UiListener {
public:
    UiLuxuryRowHighlight(UiNode& row, UiSounds sounds, RowHighlightParts parts);

    /// A locked row is the open one: its icon stays lit, it has no glow or underline, and its owner styles the label.
    void SetLockedActive(bool active);
    /// Skips the fade.
    void ApplyInstant();

    void Update(const UiTime& time) override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }
    void OnSelect() override { _selected = true; }
    void OnDeselect() override { _selected = false; }

private:
    float Target() const { return _hovered || _selected ? 1.0f : 0.0f; }
    void ApplyLook();

    UiSounds _sounds;
    RowHighlightParts _parts;
    float _blend = 0.0f;
    bool _hovered = false;
    bool _selected = false;
    bool _lockedActive = false;
};

} // namespace Tarnwick::UI
