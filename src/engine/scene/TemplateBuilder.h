#pragma once

#include <vector>

namespace Tarnwick::Engine {

class Scene;
class SceneObject;
struct Template;

/// Builds templates in two passes, so that every object is in place before the first component is constructed.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Scene& scene) : _scene(scene) {}

    /// `plan` must live until `AddComponents` has returned.
    SceneObject& AddObjects(const Template& plan, SceneObject* parent);
    /// Children get theirs before their parent.
    void AddComponents() const;

private:
    struct Built {
        const Template* Plan;
        SceneObject* Object;
    };

    Scene& _scene;
    std::vector<Built> _built;
};

} // namespace Tarnwick::Engine
