#pragma once

#include "ui/toolkit/UiLuxuryRowHighlight.h"

namespace Tarnwick::UI {

class UiFactory;

/// A row of the main menu or the settings rail: an icon and a label that light up together.
class MenuRow : public UiButton {
public:
    MenuRow(const UiSeat& seat, UiFactory& ui, const Engine::Sprite& icon, std::string_view label, float fontSize,
            OnClick onClick);

    UiImage& IconImage() const { return _icon; }
    UiText& Label() const { return _label; }
    UiLuxuryRowHighlight& Highlight() const { return _highlight; }

private:
    UiImage& _glow;
    UiImage& _icon;
    UiText& _label;
    UiLuxuryRowHighlight& _highlight;
};

} // namespace Tarnwick::UI
