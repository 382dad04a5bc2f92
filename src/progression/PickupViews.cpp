/*
 * Lends out the scene objects that stand for coins and orbs and takes them back for reuse. Each
 * kind has its own pool with one mesh and one material, made up front and shared by all its views.
 * A view is created only when its pool has no free one, and is never destroyed here, just switched
 * off.
 */
#include "progression/PickupViews.h"

#include "core/ArtBible.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Progression {

namespace {

struct PickupLook {
    std::string_view Name;
    Vec3 Scale;
    std::string_view Shader;
    Color Tint;
};

/// By `PickupKind`.
constexpr std::array<PickupLook, 2> Looks{{
    {"GoldCoin", {0.42f, 0.08f, 0.42f}, "Tarnwick/PickupCoin", Core::ArtBible::GoldCoin},
    {"XpOrb", Vec3(0.34f), "Tarnwick/PickupOrb", Core::ArtBible::XpOrb},
}};

// Only room set aside in advance; a pool can grow beyond it.
constexpr std::size_t UsualMostOfAKind = 128;

std::shared_ptr<const Engine::Mesh> MeshOf(PickupKind kind, Engine::AssetStore& assets) {
    if (kind == PickupKind::Gold) {
        return Engine::PrimitiveMesh(assets, Engine::Primitive::Cylinder);
    }
    // Far coarser than the engine's sphere: orbs are a few pixels wide, and lie about by the hundred.
    return VFX::ZarnVfxFactory::BuildIcosphere(1, 0.5f, "XpOrb");
}

} // namespace

PickupViews::PickupViews(Engine::SceneObject& parent) : _parent(parent) {
    Engine::AssetStore& assets = parent.GetScene().GetContext().Assets;
    // The index doubles as the `PickupKind`, so the table of looks and the pools must keep the
    // order of that enum.
    for (std::size_t kind = 0; kind < Looks.size(); ++kind) {
        const auto material = VFX::ZarnVfxFactory::CreateMaterial(assets, {}, Looks[kind].Shader);
        material->SetColor(VFX::ZarnShaderProps::BaseColor, Looks[kind].Tint);
        _pools[kind].Material = material;
        _pools[kind].Mesh = MeshOf(static_cast<PickupKind>(kind), assets);
        _pools[kind].Free.reserve(UsualMostOfAKind);
    }
}

Engine::SceneObject& PickupViews::Rent(PickupKind kind) {
    Pool& pool = _pools[static_cast<std::size_t>(kind)];
    // The view returned last goes out first. It is still switched off and holds its old position,
    // so the caller has to place and activate it; name, scale and mesh stay right because pools
    // never mix kinds.
    if (!pool.Free.empty()) {
        Engine::SceneObject* view = pool.Free.back();
        pool.Free.pop_back();
        return *view;
    }
    const PickupLook& look = Looks[static_cast<std::size_t>(kind)];
    Engine::SceneObject& view = _parent.CreateChild(std::string(look.Name));
    view.GetTransform().SetLocalScale(look.Scale);
    view.AddComponent<Engine::MeshRenderer>(pool.Mesh, pool.Material);
    return view;
}

// The view does not record its kind, so it must come back under the one it was rented as, and only
// once, or two drops would end up sharing it.
void PickupViews::Return(PickupKind kind, Engine::SceneObject& view) {
    view.SetActive(false);
    _pools[static_cast<std::size_t>(kind)].Free.push_back(&view);
}

} // namespace Tarnwick::Progression
