#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "vfx/combat/EffectPool.h"

namespace Tarnwick::VFX {

/// A pooled effect that is one mesh in one colour.
struct MeshEffect {
    Engine::MeshRenderer* View;
    Color Tint = Colors::White;
    EffectClock Clock = {};

    void SetShown(bool shown) const { View->Object().SetActive(shown); }
    void SetAlpha(float alpha) const { View->Properties().SetColor(Engine::BaseColorId, Tint.WithAlpha(alpha)); }

    /// These two are for a quad that lies on the ground.
    void SetRadius(float radius) const { View->GetTransform().SetLocalScale({2.0f * radius, 2.0f * radius, 1.0f}); }
    void SetYaw(float yaw) const { View->GetTransform().SetRotation(Euler(90.0f, yaw, 0.0f)); }
};

} // namespace Tarnwick::VFX
