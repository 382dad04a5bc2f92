/*
 * Owns the objects and carries out their creation, scene loading and destruction.
 * `Component::Destroy` and `Load` only leave requests, which `ApplyRequests` works through,
 * destruction before the scene change. Doomed components are marked as retired, lose their
 * routines, get `OnDisable`, leave the scheduler and are deleted, round after round until nothing
 * more is doomed. Only then are the retired objects erased.
 */
#include "engine/scene/Scene.h"

#include "base/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/scene/TemplateBuilder.h"

#include <algorithm>

namespace Tarnwick::Engine {

Scene::Scene(const Context& context) : _context(context), _routines(context.Time) {}

Scene::~Scene() {
    Clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(*this, NextId(), std::move(name), parent));
    return *_objects.emplace_back(std::move(object));
}

SceneObject& Scene::Instantiate(const Template& source, SceneObject* parent) {
    TemplateBuilder builder(*this);
    SceneObject& root = builder.AddObjects(source, parent);
    builder.AddComponents();
    return root;
}

SceneObject* Scene::Instantiate(std::string_view path, SceneObject* parent) {
    const auto source = _context.Assets.Load<Template>(path);
    return source ? &Instantiate(*source, parent) : nullptr;
}

SceneObject* Scene::Find(std::string_view name, Search search) const {
    for (SceneObject* root : _roots) {
        if (SceneObject* match = root->FindDescendant(name, search)) {
            return match;
        }
    }
    return nullptr;
}

void Scene::KeepAcrossLoads(SceneObject& root) {
    assert(&root.GetScene() == this && root.Parent() == nullptr);
    root._keptAcrossLoads = true;
}

void Scene::Clear() {
    // Hooks and destructors may create new roots, so this repeats until none are left.
    while (!_roots.empty()) {
        std::ranges::for_each(_roots, &SceneObject::Destroy);
        DestroyDoomed();
    }
}

void Scene::ApplyRequests() {
    DestroyDoomed();
    if (_requestedScene) {
        LoadRequestedScene();
    }
}

void Scene::LoadRequestedScene() {
    // Emptied before loading, so a failed load is not tried again, and a `Load` called from a hook
    // below is kept for the next `ApplyRequests`.
    const std::string name = *std::exchange(_requestedScene, std::nullopt);
    const auto file = _context.Assets.Load<SceneFile>("Scenes/" + name);
    if (!file) {
        Log::Warning("[Scene] The scene {} cannot be loaded", name);
        return;
    }
    for (SceneObject* root : _roots) {
        if (!root->_keptAcrossLoads) {
            root->Destroy();
        }
    }
    DestroyDoomed();

    // Set after the destruction, so hooks and destructors of the old scene still read the old
    // name.
    _name = name;
    TemplateBuilder builder(*this);
    for (const Template& plan : file->Objects) {
        builder.AddObjects(plan, nullptr);
    }
    // Runs after the loop, so components are built once every plan in the file has its objects.
    builder.AddComponents();
    OnLoaded.Raise(_name);
}

void Scene::DestroyDoomed() {
    if (_doomedObjects.empty() && _doomedComponents.empty()) {
        return;
    }
    // Hooks and destructors may doom more, or add to what is going. The objects wait until all of that has settled.
    do {
        const std::vector<Component*> retired = RetireDoomed();
        _steps.RemoveRetired();
        DeleteComponents(retired);
    } while (!_doomedObjects.empty() || !_doomedComponents.empty());
    DeleteRetiredObjects();
}

std::vector<Component*> Scene::RetireDoomed() {
    std::vector<Component*> retired;
    for (SceneObject* object : _doomedObjects) {
        Retire(*object, retired);
    }
    for (const Handle<Component>& component : _doomedComponents) {
        // The handle is empty if, say, a component called `Destroy` from its last `OnDisable` and
        // was deleted in that same round.
        if (component) {
            Retire(*component, retired);
        }
    }
    // Cleared before the hooks run, so whatever they doom is kept for the next round.
    _doomedObjects.clear();
    _doomedComponents.clear();

    // Serials 7, 9 and 8 become 9, 8, 7, the order for both the hooks and the deletion.
    std::ranges::sort(retired, std::greater(), &Component::_serial);
    for (Component* component : retired) {
        component->StopAllRoutines();
    }
    for (Component* component : retired) {
        // Being retired makes the component count as not running, so `OnDisable` is called only if
        // it was running until now.
        component->RefreshRunning();
    }
    return retired;
}

void Scene::Retire(SceneObject& object, std::vector<Component*>& retired) {
    object._retired = true;
    for (const auto& component : object._components) {
        Retire(*component, retired);
    }
    for (SceneObject* child : object._children) {
        Retire(*child, retired);
    }
}

void Scene::Retire(Component& component, std::vector<Component*>& retired) {
    // A component can be doomed by itself and through its object, or be met again in a later
    // round; the flag lists it just once.
    if (!std::exchange(component._retired, true)) {
        retired.push_back(&component);
    }
}

void Scene::DeleteComponents(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // Taken off its object first, so that no search from a destructor finds it half gone.
        auto& siblings = component->_object._components;
        const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> owned = std::move(*slot);
        siblings.erase(slot);
        // Handles must read as null before the destructor runs, which happens when `owned` leaves
        // scope at the end of this pass.
        owned->ExpireHandles();
    }
}

void Scene::DeleteRetiredObjects() {
    for (const auto& object : _objects) {
        // Only the top of a retired tree leaves its sibling list. If A goes from under a surviving
        // B, A is taken off the list, while A's child C is skipped because its parent goes too.
        if (object->_retired && (object->_parent == nullptr || !object->_parent->_retired)) {
            std::erase(object->Siblings(), object.get());
        }
    }
    std::erase_if(_objects, [](const auto& object) { return object->_retired; });
}

} // namespace Tarnwick::Engine
