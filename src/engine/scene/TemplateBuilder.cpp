/*
 * Turns a tree of templates into scene objects, then equips them. AddObjects recurses through the
 * plan and notes each object beside its template; AddComponents later walks those notes. They are
 * not cleared, so a second AddComponents call would create the components again.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/assets/Model.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Engine {

SceneObject& TemplateBuilder::AddObjects(const Template& plan, SceneObject* parent) {
    SceneObject& object = _scene.CreateObject(plan.Name, parent);
    object.SetActive(plan.Active);
    object.GetTransform().SetLocalPose(plan.Position, plan.Rotation, plan.Scale);
    if (plan.MountedModel) {
        plan.MountedModel->MountOn(object);
    }
    for (const Template& child : plan.Children) {
        AddObjects(child, &object);
    }
    // Noted after the recursion, which sets the order: a root with children A and B is listed as
    // A, B, root.
    _built.push_back({&plan, &object});
    return object;
}

void TemplateBuilder::AddComponents() const {
    for (const auto& [plan, object] : _built) {
        for (const Json& settings : plan->Components) {
            _scene.GetContext().Components.Create(*object, settings);
        }
    }
}

} // namespace Tarnwick::Engine
