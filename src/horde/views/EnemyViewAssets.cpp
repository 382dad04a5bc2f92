/*
 * Loads the meshes and the material that enemy views share, and makes a substitute in code for
 * each one that the asset store doesn't have.
 */
#include "horde/views/EnemyViewAssets.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Horde {

namespace Props = VFX::ZarnShaderProps;

EnemyViewAssets::EnemyViewAssets(Engine::AssetStore& assets)
    : GloomSigilMesh(assets.Load<Engine::Mesh>(Props::MeshGloomSigil)),
      AuraRibbonMesh(assets.Load<Engine::Mesh>(Props::MeshAuraVolumetricRibbon)),
      AuraRibbonMaterial(assets.Load<Engine::Material>(Props::MatAuraVolumetricRibbon)) {
    if (!GloomSigilMesh) {
        GloomSigilMesh = VFX::ZarnVfxFactory::BuildGloomSigilMesh();
    }
    if (!AuraRibbonMesh) {
        AuraRibbonMesh = VFX::ZarnVfxFactory::BuildAuraRibbonMesh();
    }
    // Creation can fail too when the shader is absent, so users must test this pointer, as
    // EnemyUnitAura does before it makes a volume.
    if (!AuraRibbonMaterial) {
        AuraRibbonMaterial =
            Engine::Material::Create(assets, Props::ShaderAuraVolumetricRibbon, "Mat_AuraVolumetricRibbon_Fallback");
    }
}

} // namespace Tarnwick::Horde
