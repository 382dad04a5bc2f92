#pragma once

#include "ui/toolkit/UiFactory.h"

// The few looks that the parts of the settings screen share.
namespace Tarnwick::UI {

/// The dark inlay of a key slot, the code field and RESTORE DEFAULTS.
Look PillLook(const UiFactory& ui);

/// A strip of that height across the middle of its parent, between two fractions of the width.
Place MiddleBand(float minX, float maxX, float height);
/// A square in the middle of its parent's height, as wide as two fractions of the width.
Place MiddleSquare(float minX, float maxX);

enum class ActionStyle { Gold, Dark };

/// APPLY, CANCEL and REDEEM.
class ChamferedActionButton : public UiButton {
public:
    static constexpr float FontSize = 20.0f;

    ChamferedActionButton(const UiSeat& seat, UiFactory& ui, std::string_view label, ActionStyle style,
                          OnClick onClick);

    UiText& Label() const { return *_label; }

private:
    UiText* _label;
};

} // namespace Tarnwick::UI
