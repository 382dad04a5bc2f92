#pragma once

#include "ui/toolkit/CanvasTypes.h"
#include "ui/toolkit/UiSounds.h"

namespace Tarnwick::UI {

/// A control's feel: it swells while hovered or focused, sinks back while pressed, and shows a pulsing ring.
/// It takes over the node's scale.
class UiButtonJuice : public UiListener {
public:
    static constexpr float DefaultHoverScale = 1.032f;

    /// `focusFrame` may be null.
    UiButtonJuice(UiNode& node, UiSounds sounds, UiImage* focusFrame, float hoverScale = DefaultHoverScale);

    void Update(const UiTime& time) override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    bool OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnSelect() override;
    void OnDeselect() override;

private:
    bool IsInteractable() const;
    void RefreshRing();

    UiNode& _node;
    UiSounds _sounds;
    UiHandle<UiImage> _focusFrame;
    float _hoverScale;
    float _scale = 1.0f;
    bool _hovered = false;
    bool _selected = false;
    bool _pressed = false;
};

} // namespace Tarnwick::UI
