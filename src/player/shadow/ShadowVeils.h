#pragma once

#include "engine/scene/Handle.h"

#include <array>
#include <memory>

namespace Tarnwick::Engine {
class Material;
class Mesh;
class Renderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

struct ShadowDress;

/// The four wisps that stream from the shadow's back. They hang on the model's bones, and go with the model.
class ShadowVeils {
public:
    static constexpr std::size_t Count = 4;

    explicit ShadowVeils(std::shared_ptr<const Engine::Material> material);

    /// Veils that the model has already are used again.
    void MountOn(Engine::SceneObject& modelRoot);
    void Paint(const ShadowDress& dress);

private:
    std::shared_ptr<const Engine::Material> _material;
    std::shared_ptr<const Engine::Mesh> _mesh;
    std::array<Engine::Handle<Engine::Renderer>, Count> _renderers;
};

} // namespace Tarnwick::Player
