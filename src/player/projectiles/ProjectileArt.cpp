/*
 * Builds the four procedural meshes and loads the trail template once, so that the projectiles
 * given this art share them.
 */
#include "player/projectiles/ProjectileArt.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/render/Mesh.h"
#include "vfx/combat/CuratedVfxId.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {

namespace Factory = VFX::ZarnVfxFactory;

// `materials` arrives by value and is moved in, so a caller passing a named object keeps its own.
ProjectileArt::ProjectileArt(Engine::AssetStore& assets, ShadowInkMaterials materials)
    : Materials(std::move(materials)), Orb(Factory::BuildIcosphere(3, 0.5f, "ProcShadowOrb")),
      Blade(Factory::BuildCrescentBlade(140.0f, 0.85f, 0.2f, 0.07f, "ProcShadowBladeQ")),
      Comet(Factory::BuildTeardrop(0.55f, 1.25f, 0.62f, 0.07f, "ProcShadowCometR")),
      Crescent(Factory::BuildCrescentBlade(155.0f, 1.1f, 0.26f, 0.08f, "ProcShadowCrescentOD")),
      Aura(assets.Load<Engine::Template>(VFX::TemplatePathOf(VFX::CuratedVfxId::SpellQ_ProjTrail))) {}

} // namespace Tarnwick::Player
