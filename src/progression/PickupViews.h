#pragma once

#include <array>
#include <memory>
#include <vector>

namespace Tarnwick::Engine {
class Material;
class Mesh;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::Progression {

enum class PickupKind { Gold, Experience };

/// The pooled objects that show drops. All of one kind share a mesh and a material, and so one draw call.
class PickupViews {
public:
    explicit PickupViews(Engine::SceneObject& parent);

    /// It is for the caller to place it and switch it on.
    Engine::SceneObject& Rent(PickupKind kind);
    void Return(PickupKind kind, Engine::SceneObject& view);

private:
    struct Pool {
        std::shared_ptr<const Engine::Mesh> Mesh;
        std::shared_ptr<const Engine::Material> Material;
        std::vector<Engine::SceneObject*> Free;
    };

    Engine::SceneObject& _parent;
    std::array<Pool, 2> _pools;
};

} // namespace Tarnwick::Progression
