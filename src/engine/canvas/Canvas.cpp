#include "engine/canvas/Canvas.h"

#include "engine/canvas/UiSystem.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {

Canvas::Canvas(SceneObject& object, int sortOrder, Vec2 referenceSize)
    : Component(object, EventStepOrder), _root(GetContext().Ui.AddCanvas(object.Name(), sortOrder, referenceSize)) {
    _root.SetActive(false);
}

Canvas::~Canvas() {
    // At once: when a scene is cleared, what its screens refer to may be the next thing to go.
    _root.Destroy();
    GetContext().Ui.FreeDestroyed();
}

void Canvas::Update() {
    GetContext().Ui.RaiseEvents();
}

} // namespace Tarnwick::Engine
