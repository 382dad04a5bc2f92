#pragma once

#include "benchmark/TestHarness.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Testing {

/// A pyramid of four faces on a square, its apex over one corner, without a normal: the kind of model that the normal
/// rebuild is for. It is kept across the load of the arena, so that the harness finds it there.
inline const Engine::MeshRenderer& PlaceUnmendedModel(TestHarness& game, std::string_view name = "UnmendedModel") {
    Engine::MeshData data{
        .Positions =
            {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        .Indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4},
    };
    Engine::SceneObject& model = game.GetScene().CreateObject(std::string(name));
    game.GetScene().KeepAcrossLoads(model);
    return model.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Mesh>(std::move(data), "Unmended"));
}

} // namespace Tarnwick::Testing
