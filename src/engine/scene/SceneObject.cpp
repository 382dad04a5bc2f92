/*
 * Keeps the tree of scene objects and the cached activity flag that follows from it. The
 * constructor takes the parent's activity and links the object into the parent's children, or into
 * the scene's roots when there is none. A later change of activity runs down the subtree twice,
 * first through the flags and then through the components. Destroy only queues the object with the
 * scene, which does the rest.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tarnwick::Engine {

SceneObject::SceneObject(Scene& scene, std::uint64_t id, std::string name, SceneObject* parent)
    : _scene(scene), _parent(parent), _name(std::move(name)), _id(id),
      _activeInHierarchy(parent == nullptr || parent->_activeInHierarchy) {
    JoinParent();
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    _scene._doomedObjects.push_back(this);
}

SceneObject& SceneObject::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return _scene.CreateObject(std::move(name), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child != _children.end() ? *child : nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name, Search search) {
    // Skipping the whole branch loses no match, since nothing below an inactive object is active
    // in the hierarchy.
    if (IsSkippedBy(search)) {
        return nullptr;
    }
    if (_name == name) {
        return this;
    }
    for (SceneObject* child : _children) {
        if (SceneObject* match = child->FindDescendant(name, search)) {
            return match;
        }
    }
    return nullptr;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent != nullptr ? _parent->_children : _scene._roots;
}

void SceneObject::JoinParent() {
    Siblings().push_back(this);
    if (_parent != nullptr && _parent->_retired) {
        Destroy();
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::StepSet steps) {
    Component& added = *_components.emplace_back(std::move(component));
    // Steps and serial are filled in before RefreshRunning, so that whatever it sets off finds the
    // component complete.
    added._steps = steps;
    added._serial = _scene.NextId();
    if (_retired) {
        added.Destroy();
    }
    added.RefreshRunning();
}

void SceneObject::RefreshActivity() {
    // Stops here when the combined state stays the same. Switching off a child under an inactive
    // parent, for instance, gives false before and after, so no component is refreshed.
    if (_activeInHierarchy != (_active && (_parent == nullptr || _parent->_activeInHierarchy))) {
        // Flags first, so that every hook sees the whole hierarchy in its new state.
        RefreshActiveFlags();
        RefreshComponents();
    }
}

void SceneObject::RefreshActiveFlags() {
    _activeInHierarchy = _active && (_parent == nullptr || _parent->_activeInHierarchy);
    for (SceneObject* child : _children) {
        child->RefreshActiveFlags();
    }
}

void SceneObject::RefreshComponents() {
    // Walk by index: a hook may add components and children under us.
    for (std::size_t index = 0; index < _components.size(); ++index) {
        _components[index]->RefreshRunning();
    }
    for (std::size_t index = 0; index < _children.size();) {
        SceneObject* child = _children[index];
        child->RefreshComponents();
        const bool undisturbed = index < _children.size() && _children[index] == child;
        // A hook may have moved children about, so the index only advances if the child is still
        // in its slot. If B leaves A, B, C during its own refresh, slot 1 holds C, and the walk
        // starts again at A instead of stepping over C. Children may therefore be refreshed more
        // than once.
        index = undisturbed ? index + 1 : 0;
    }
}

} // namespace Tarnwick::Engine
