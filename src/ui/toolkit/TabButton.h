#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

class UiFactory;

/// A tab of a row of tabs: the open one is lit in gold, with a bar beneath it.
class TabButton : public UiButton {
public:
    TabButton(const UiSeat& seat, UiFactory& ui, std::string_view label, float fontSize, OnClick onClick);

    /// Lights the open tab and dims the others. Until it is called the tab is neither.
    void SetTabVisualState(bool active);

private:
    UiText* _label;
    UiImage* _underline;
};

} // namespace Tarnwick::UI
