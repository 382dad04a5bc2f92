#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

/// Whether a search looks into objects that are not active in the hierarchy.
enum class Search : std::uint8_t { ActiveOnly, IncludeInactive };

/// A named node of the scene, with a transform, components and ordered children. The scene owns it, at a fixed
/// address. Searches go depth first, the object itself first.
class SceneObject final : public HandleTarget {
public:
    Scene& GetScene() const { return _scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// Never reused, not even by a later scene.
    std::uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The object's own flag; it is active in the hierarchy when all its ancestors' flags are set too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys it with all below it at the end of the frame. Until then it carries on as before.
    void Destroy();

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Invalidated when a child is added.
    std::span<SceneObject* const> Children() const { return _children; }
    SceneObject& CreateChild(std::string name);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// By exact name, active or not.
    SceneObject* FindChild(std::string_view name) const;
    SceneObject* FindDescendant(std::string_view name, Search search = Search::IncludeInactive);

    /// Constructs `T(*this, args...)` at once.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::StepsOf<T>());
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInParents() const {
        T* match = GetComponent<T>();
        return match != nullptr || _parent == nullptr ? match : _parent->GetComponentInParents<T>();
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::IncludeInactive) const {
        if (IsSkippedBy(search)) {
            return nullptr;
        }
        T* match = GetComponent<T>();
        for (auto child = _children.begin(); match == nullptr && child != _children.end(); ++child) {
            match = (*child)->GetComponentInChildren<T>(search);
        }
        return match;
    }

    /// Calls `visit(T&)` without allocating. It may add components and children, but not move objects.
    template <class T, class Visitor>
    void ForEachComponentInChildren(Visitor&& visit, Search search = Search::IncludeInactive) const {
        if (IsSkippedBy(search)) {
            return;
        }
        for (std::size_t index = 0; index < _components.size(); ++index) {
            if (auto* match = dynamic_cast<T*>(_components[index].get())) {
                visit(*match);
            }
        }
        for (std::size_t index = 0; index < _children.size(); ++index) {
            _children[index]->ForEachComponentInChildren<T>(visit, search);
        }
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::IncludeInactive) const {
        std::vector<T*> matches;
        ForEachComponentInChildren<T>([&matches](T& match) { matches.push_back(&match); }, search);
        return matches;
    }

private:
    friend class Scene;

    SceneObject(Scene& scene, std::uint64_t id, std::string name, SceneObject* parent);

    bool IsSkippedBy(Search search) const { return search == Search::ActiveOnly && !_activeInHierarchy; }
    std::vector<SceneObject*>& Siblings() const;
    void JoinParent();
    void Attach(std::unique_ptr<Component> component, Component::StepSet steps);
    void RefreshActivity();
    void RefreshActiveFlags();
    void RefreshComponents();

    Scene& _scene;
    SceneObject* _parent;
    Transform _transform{*this};
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::uint64_t _id;
    bool _active = true;
    bool _activeInHierarchy;
    bool _keptAcrossLoads = false;
    /// Set while it is being destroyed; whatever is added to it then goes with it.
    bool _retired = false;
};

} // namespace Tarnwick::Engine
