/*
 * Keeps a fixed set of flat quads and plays each as a ring that widens, turns and fades. The
 * constructor makes them all up front and hides them; Spawn takes the next one in turn and enables
 * it, and Tick animates the enabled ones until their duration is over. The enabled flag of the
 * quad is the sole record of whether a ring is running.
 */
#include "vfx/environment/RipplePool.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "vfx/combat/ZarnVfxFactory.h"

#include <fmt/core.h>

namespace Tarnwick::VFX {
namespace {

constexpr int RippleQueue = 2930;
constexpr float HeightAboveWater = 0.018f;
constexpr float SpinSpeed = 14.0f;
constexpr float FadeInShare = 0.14f;

/// The authored material, or one made on the ripple shader with the ring texture.
ZarnVfxFactory::MaterialPtr RippleMaterial(Engine::AssetStore& assets) {
    if (const auto authored = assets.Load<Engine::Material>("VFX/Mat_QuarnWaterRipple")) {
        // A clone, so that setting the queue in the constructor does not change the loaded asset.
        return authored->Clone();
    }
    auto material = ZarnVfxFactory::CreateMaterial(assets, {}, "Tarnwick/QuarnWaterRipple");
    if (auto ring = assets.Load<Engine::Texture>("VFX/Tex_WaterRipple")) {
        material->SetTexture(Engine::BaseMapId, std::move(ring));
    }
    material->SetColor(Engine::BaseColorId, Colors::White.WithAlpha(0.65f));
    return material;
}

} // namespace

RipplePool::RipplePool(Engine::SceneObject& parent) {
    const auto material = RippleMaterial(parent.GetScene().GetContext().Assets);
    material->SetQueue(RippleQueue);

    Engine::SceneObject& root = parent.CreateChild("WaterRipplesRoot");
    for (std::size_t index = 0; index < PoolSize; ++index) {
        Ring& ring = _rings[index];
        ring.Quad = &ZarnVfxFactory::CreateGroundQuad(root, fmt::format("WaterRipple_{}", index), material);
        // Neighbouring slots turn opposite ways, so rings spawned one after another do not spin in
        // step.
        ring.SpinSpeed = index % 2 == 0 ? -SpinSpeed : SpinSpeed;
        ring.Show(1.0f, 0.0f);
    }
    Clear();
}

void RipplePool::Spawn(Vec3 surface, const RippleShape& shape, float yaw) {
    // The cursor goes round the slots in order, so it points at the ring spawned longest ago, and
    // takes it whether or not it has faded.
    Ring& ring = _rings[_cursor];
    _cursor = (_cursor + 1) % PoolSize;
    ring.Shape = shape;
    ring.Age = 0.0f;
    ring.Yaw = yaw;
    ring.Quad->GetTransform().SetPosition(surface + HeightAboveWater * Axis::Up);
    ring.Quad->SetEnabled(true);
    ring.Show(shape.StartScale, 0.25f * shape.MaxAlpha);
}

void RipplePool::Tick(float dt) {
    for (Ring& ring : _rings) {
        if (!ring.Quad->IsEnabled()) {
            continue;
        }
        ring.Age += dt;
        const float progress = ring.Age / ring.Shape.Duration;
        if (progress >= 1.0f) {
            ring.Quad->SetEnabled(false);
            continue;
        }
        // Growth is quick at first and then slows: halfway through, energy is 0.25, so the ring
        // has covered 75% of its growth and has a quarter of its peak alpha. The clamped factor
        // below fades it in over the first 14% of its life.
        const float energy = Square(1.0f - progress);
        ring.Show(Lerp(ring.Shape.StartScale, ring.Shape.EndScale, 1.0f - energy),
                  energy * Clamp01(progress / FadeInShare) * ring.Shape.MaxAlpha);
    }
}

void RipplePool::Clear() {
    for (const Ring& ring : _rings) {
        ring.Quad->SetEnabled(false);
    }
}

void RipplePool::Ring::Show(float scale, float alpha) const {
    // The pitch of 90 degrees lays the quad flat, and the last angle turns it in its own plane.
    Quad->GetTransform().SetRotation(Euler(90.0f, Yaw, SpinSpeed * Age));
    Quad->GetTransform().SetLocalScale({scale, scale, 1.0f});
    // Set on the renderer's own properties, because the constructor hands one material to all the
    // quads and each ring needs its own alpha.
    Quad->Properties().SetColor(Engine::BaseColorId, Colors::White.WithAlpha(alpha));
}

} // namespace Tarnwick::VFX
