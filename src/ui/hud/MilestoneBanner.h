#pragma once

#include "core/Countdown.h"
#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

class UiFactory;

/// An announcement: a gold wash over all of this node, and a toast near its top that swells in, holds and fades.
class MilestoneBanner : public UiNode {
public:
    MilestoneBanner(const UiSeat& seat, UiFactory& ui);

    /// Starts over if one is showing already.
    void Show(std::string_view title);
    /// Lowers the toast, if need be, to clear what hangs this far from the top; 0 for nothing.
    void KeepBelow(float depth);
    void Animate(float dt);
    bool IsShowing() const { return _toast.IsActive(); }

private:
    UiImage& _flash;
    UiImage& _toast;
    UiText& _title;
    Core::Countdown _life;
};

} // namespace Tarnwick::UI
