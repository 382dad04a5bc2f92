#pragma once

#include "base/Signal.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StepScheduler.h"

#include <optional>

namespace Tarnwick::Engine {

struct Template;

/// Owns every object in the game. There is one for the life of the `Runtime`: loading a scene replaces what is in it.
///
/// When several things are destroyed together, all their routines are dropped and all `OnDisable` hooks run first.
/// Then the components go, newest first, and only then the objects. So whatever a component was given, or made, in
/// its constructor is still there in its destructor.
class Scene {
public:
    explicit Scene(const Context& context);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const Context& GetContext() const { return _context; }
    /// The scene last loaded; empty before the first.
    const std::string& Name() const { return _name; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds a copy of `source`, whose root keeps the template's name and local pose.
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
    /// The same, by resource path; null when there is no such template.
    SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

    std::span<SceneObject* const> Roots() const { return _roots; }
    /// These walk the whole scene: look things up once, not every frame.
    SceneObject* Find(std::string_view name, Search search = Search::ActiveOnly) const;

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        for (const SceneObject* root : _roots) {
            if (T* match = root->GetComponentInChildren<T>(search)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (const SceneObject* root : _roots) {
            root->ForEachComponentInChildren<T>([&matches](T& match) { matches.push_back(&match); }, search);
        }
        return matches;
    }

    /// Asks for "Scenes/<name>" to replace the present objects at the end of the frame. The last request wins.
    /// If the file is missing or damaged, the present scene stays.
    void Load(std::string name) { _requestedScene = std::move(name); }
    bool IsLoading() const { return _requestedScene.has_value(); }
    /// Spares a root object, with all below it, when scenes are loaded.
    void KeepAcrossLoads(SceneObject& root);
    /// Raised with the scene's name once its components are constructed, before they start.
    Signal<const std::string&> OnLoaded;

    /// Destroys everything at once. Call it between frames, before the services that components refer to go away.
    void Clear();

    /// For the frame loop.
    StepScheduler& Steps() { return _steps; }
    RoutineRunner& Routines() { return _routines; }
    /// Carries out the destruction and the scene change that were asked for.
    void ApplyRequests();

private:
    friend class Component;
    friend class SceneObject;

    std::uint64_t NextId() { return ++_lastId; }
    void LoadRequestedScene();
    void DestroyDoomed();
    std::vector<Component*> RetireDoomed();
    static void Retire(SceneObject& object, std::vector<Component*>& retired);
    static void Retire(Component& component, std::vector<Component*>& retired);
    static void DeleteComponents(const std::vector<Component*>& components);
    void DeleteRetiredObjects();

    const Context& _context;
    std::string _name;
    std::optional<std::string> _requestedScene;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<SceneObject*> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    StepScheduler _steps;
    RoutineRunner _routines;
    std::uint64_t _lastId = 0;
};

} // namespace Tarnwick::Engine
