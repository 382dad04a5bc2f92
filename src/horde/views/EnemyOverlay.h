#pragma once

#include "core/horde/EnemySimAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Horde {

/// What an enemy's overlays are told in each frame that it shows.
struct EnemyFrame {
    const Core::EnemySimAgent& Agent;
    const Engine::Transform& Body;
    float BaseScale; ///< the body's, without squash
    float GroundY;
    float Dt;
    float Clock;
};

/// Moves a fade towards its target. With time stopped it jumps there, so that a still picture shows the settled look.
inline float FadeTowards(float value, float target, float perSecond, float dt) {
    return dt > 0.0f ? MoveTowards(value, target, perSecond * dt) : target;
}

/// The mesh renderer of the child of that name, which a template is free to leave out.
inline Engine::MeshRenderer* FindOverlay(const Engine::SceneObject& view, std::string_view name) {
    const Engine::SceneObject* child = view.FindChild(name);
    return child != nullptr ? child->GetComponent<Engine::MeshRenderer>() : nullptr;
}

inline void SetOverlayActive(const Engine::Renderer* overlay, bool active) {
    if (overlay != nullptr) {
        overlay->Object().SetActive(active);
    }
}

} // namespace Tarnwick::Horde
