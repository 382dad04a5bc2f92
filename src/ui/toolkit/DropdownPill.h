#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

class UiFactory;

/// It keeps no value: the owner cycles its own or opens a list in the handler, and writes the label.
class DropdownPill : public UiButton {
public:
    DropdownPill(const UiSeat& seat, UiFactory& ui, std::string_view initialValue, float fontSize, OnClick onCycle);

    UiText& ValueLabel() const { return *_valueLabel; }
    UiImage& Chevron() const { return *_chevron; }

private:
    UiText* _valueLabel;
    UiImage* _chevron;
};

} // namespace Tarnwick::UI
