#pragma once

#include "engine/scene/Context.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace Tarnwick::Engine {

class Scene;
class SceneObject;
class Transform;

/// A piece of behaviour on a scene object, made by `SceneObject::AddComponent`.
///
/// A component *runs* while it is enabled and its object is active in the hierarchy. One that does not run loses
/// only its steps: its methods, subscriptions and routines stay live. A step that is not overridden costs nothing.
class Component : public HandleTarget {
public:
    static constexpr int DefaultStepOrder = 0;

    virtual ~Component();

    SceneObject& Object() const { return _object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const Context& GetContext() const { return _context; }
    Time& GetTime() const { return _context.Time; }
    Input& GetInput() const { return _context.Input; }
    AssetStore& GetAssets() const { return _context.Assets; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs `routine` at once, up to its first wait. It is dropped when this component is destroyed.
    void StartRoutine(Routine routine);
    /// A routine that stops itself this way runs on to its next wait.
    void StopAllRoutines();

protected:
    /// Within each step, a lower `stepOrder` goes first; equals go in the order they started.
    explicit Component(SceneObject& object, int stepOrder = DefaultStepOrder);

    /// Called whenever the component begins to run, first of all straight after its constructor.
    virtual void OnEnable() {}
    /// Called whenever it stops running, last of all before it, or anything destroyed with it, is taken apart.
    virtual void OnDisable() {}
    /// Called once, before its first step.
    virtual void Start() {}
    virtual void Update() {}
    /// Poses bones, between `Update` and `LateUpdate`.
    virtual void Animate() {}
    virtual void LateUpdate() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class StepScheduler;

    using Step = void (Component::*)();

    struct StepSet {
        bool Update = false;
        bool Animate = false;
        bool LateUpdate = false;
    };

    /// A step that `T` does not override is still a member of `Component`; one that it overrides has another type,
    /// or is hidden from us.
    template <class T>
    static constexpr StepSet StepsOf() {
        return {.Update = !requires {requires std::same_as<decltype(&T::Update), Step>;
    }
    , .Animate = !requires { requires std::same_as<decltype(&T::Animate), Step>; }
    , .LateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Step>; }
    ,
};
} // namespace Tarnwick::Engine

void RefreshRunning();

SceneObject& _object;
const Context& _context;
/// Its place among all components, by when its constructor finished; 0 until then.
std::uint64_t _serial = 0;
int _stepOrder;
StepSet _steps;
bool _enabled = true;
bool _running = false;
bool _started = false;
bool _retired = false;
}
;

} // namespace Tarnwick::Engine
