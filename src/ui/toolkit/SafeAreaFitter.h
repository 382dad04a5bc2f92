#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

/// Keeps a node clear of notches and rounded corners. Its parent must cover the screen.
class SafeAreaFitter : public UiListener {
public:
    explicit SafeAreaFitter(UiNode& node);

    void OnEnable() override { Apply(); }
    void Update(const UiTime&) override { Apply(); }

private:
    void Apply();

    UiNode& _node;
};

} // namespace Tarnwick::UI
