#pragma once

#include "ui/toolkit/SizeWatch.h"

namespace Tarnwick::UI {

struct MaxWidthFit {
    /// Of the parent.
    float WidthFraction = 0.89f;
    float HeightFraction = 0.88f;
    float MaxWidth = 1740.0f;
};

/// Centres a window in its parent, and stops it growing wider on very wide screens.
class UiMaxWidthFitter : public UiListener {
public:
    explicit UiMaxWidthFitter(UiNode& node, const MaxWidthFit& fit = {});

    void OnEnable() override { Apply(); }
    void Update(const UiTime&) override;

private:
    void Apply();

    UiNode& _node;
    MaxWidthFit _fit;
    SizeWatch _parentSize;
};

} // namespace Tarnwick::UI
