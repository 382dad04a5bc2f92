#pragma once

#include "ui/toolkit/CanvasTypes.h"

namespace Tarnwick::UI {

/// The canvas that every screen is designed on.
inline constexpr Vec2 ReferenceSize{1920.0f, 1080.0f};

/// Follows the size of a node, for a layout that has to be redone when it changes.
class SizeWatch {
public:
    explicit SizeWatch(const UiNode& node) : _node(node) {}

    /// Reads the size and remembers it. One too small to lay anything out in counts as `ReferenceSize`.
    Vec2 Take();
    /// By more than half a unit, since `Take`.
    bool HasChanged() const;

private:
    const UiNode& _node;
    Vec2 _taken{-1.0f};
};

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
