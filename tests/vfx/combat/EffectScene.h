#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Tarnwick::Testing {

/// A scene to play effects in, with ways to see what is showing.
class EffectScene : public testing::Test {
protected:
    /// The objects of that name that are active.
    std::vector<Engine::SceneObject*> Shown(std::string_view name) {
        std::vector<Engine::SceneObject*> shown;
        for (Engine::SceneObject* root : game.GetScene().Roots()) {
            std::ranges::copy_if(root->Children(), std::back_inserter(shown), [name](const Engine::SceneObject* child) {
                return child->Name() == name && child->IsActive();
            });
        }
        return shown;
    }

    /// These three are of the first active object of that name, and throw if there is none.
    Engine::Transform& Pose(std::string_view name) { return Shown(name).at(0)->GetTransform(); }
    const Engine::PropertyBlock& Block(std::string_view name) {
        return Shown(name).at(0)->GetComponentInChildren<Engine::Renderer>()->Properties();
    }
    Engine::ParticleSystem& Emitter(std::string_view name) {
        return *Shown(name).at(0)->GetComponentInChildren<Engine::ParticleSystem>();
    }

    void WriteShader(const std::string& name) const {
        game.WriteAsset("Shaders/Engine/Include/Surface.glsl", "");
        game.WriteAsset("Shaders/" + name + ".shader", "@fragment\nvec4 Frag() { return vColor; }\n");
    }

    TestRuntime game;
};

} // namespace Tarnwick::Testing
