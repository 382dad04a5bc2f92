#pragma once

#include "base/Callback.h"
#include "ui/toolkit/SizeWatch.h"

namespace Tarnwick::UI {

class UiFactory;

enum class ArchVisuals {
    /// Only the layout, for a screen that opens over an arch already there.
    None,
    Arch,
    /// The champion's portrait fills the astrolabe ring.
    ArchWithPortrait,
};

/// Takes the arch's width, and the width and height of the backdrop.
using ArchLayoutCallback = Callback<void(float archWidth, float parentWidth, float parentHeight)>;

/// The painted arch behind the menu and the settings. It keeps its shape at the screen's height, and only its plain
/// middle stretches to fill a wider screen.
class UiArchBackdropFitter : public UiNode {
public:
    /// Lays itself out at once, so the callback runs before this returns.
    UiArchBackdropFitter(const UiSeat& seat, UiFactory& ui, ArchVisuals visuals, ArchLayoutCallback onLayoutUpdated);

    /// Lays the arch out now, and calls the callback. Being shown or resized does the same.
    void Apply();

    /// Exactly one arch wide: the parent for whatever is placed by fractions of the painting.
    UiNode& ContentFrame() const { return _contentFrame; }
    float ArchWidth() const { return _archSize.x; }
    float ArchHeight() const { return _archSize.y; }
    float RightPillarWidth() const;

    void OnEnable() override { Apply(); }
    void Update(const UiTime&) override;

private:
    UiImage& _left;
    UiImage& _middle;
    UiImage& _right;
    UiNode& _contentFrame;
    UiNode* _portrait = nullptr;
    ArchLayoutCallback _onLayoutUpdated;
    SizeWatch _size;
    Vec2 _archSize = ReferenceSize;
};

} // namespace Tarnwick::UI
