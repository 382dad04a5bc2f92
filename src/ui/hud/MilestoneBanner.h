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
    void Animate(float dt);
    bool IsShowing() const { return _toast.IsActive(); }

private:
    UiImage& _flash;
    UiImage& _toast;
    UiText& _title;
    Core::Countdown _life;
};

} // namespace Tarnwick::UI
