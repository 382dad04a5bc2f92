#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

class UiFactory;

/// The champion's portrait in its round frame.
class PortraitMedallion : public UiNode {
public:
    PortraitMedallion(const UiSeat& seat, UiFactory& ui, bool withLevelGem);

    /// Null without the gem.
    UiText* LevelText() const { return _levelText; }

private:
    void AddLevelGem(UiFactory& ui, bool framed);

    UiText* _levelText = nullptr;
};

} // namespace Tarnwick::UI
