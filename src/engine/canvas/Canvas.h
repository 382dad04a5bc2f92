#pragma once

#include "engine/canvas/UiNode.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {

/// Ties a tree of interface nodes to a scene object: it shows while the object is active, and goes when the object
/// does.
class Canvas : public Component {
public:
    /// Events are raised at this point among the per-frame steps: after input is routed, before the game acts on it.
    static constexpr int EventStepOrder = -800;

    /// The root takes the object's name. See `UiSystem::AddCanvas`.
    Canvas(SceneObject& object, int sortOrder, Vec2 referenceSize);
    ~Canvas() override;

    /// It lasts as long as this component: destroy the object, not the root.
    UiNode& Root() const { return _root; }

private:
    void OnEnable() override { _root.SetActive(true); }
    void OnDisable() override { _root.SetActive(false); }
    void Update() override;

    UiNode& _root;
};

} // namespace Tarnwick::Engine
