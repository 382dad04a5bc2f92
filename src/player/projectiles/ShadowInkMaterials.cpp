/*
 * Builds the four materials for body, trail, ink wisps and sparks, and falls back to simpler ones
 * where the preferred shader or texture is not available. It also records which trail material was
 * obtained, because ProjectileWake has to colour the two sorts differently.
 */
#include "player/projectiles/ShadowInkMaterials.h"

#include "core/ArtBible.h"
#include "engine/render/Material.h"
#include "player/SparkMaterial.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Player {

namespace {

namespace Factory = VFX::ZarnVfxFactory;
namespace Props = VFX::ZarnShaderProps;
using Core::ArtBible::ShadowPurple;

constexpr int FallbackTextureSize = 64;
constexpr int InkQueue = 3004;
constexpr int SparkQueue = 3012;
constexpr float SparkBrightness = 2.15f;

// These colours are starting values. The base lies 35 percent of the way from deep ink to purple,
// and the emission is purple multiplied by 1.9.
Factory::MaterialPtr MakeBody(Engine::AssetStore& assets) {
    auto body = Factory::CreateMaterial(assets, Props::MatProjectile, Props::ShaderProjectile,
                                        VFX::QuarnToonInking::StylizedLitShaderName);
    body->SetColor(Props::CoreColor, VFX::ZarnInk::InkCore);
    body->SetColor(Props::RimColor, ShadowPurple);
    body->SetColor(Props::BaseColor, Lerp(VFX::ZarnInk::InkDeep, ShadowPurple, 0.35f));
    body->SetColor(Props::EmissionColor, ShadowPurple * 1.9f);
    return body;
}

// Asks for the ink trail first and checks which shader the result really has. If it is another
// one, the material is dropped for a plain unlit particle material with a white base, which leaves
// the vertex colours unchanged.
Factory::MaterialPtr MakeTrail(Engine::AssetStore& assets) {
    auto ink = Factory::CreateMaterial(assets, Props::MatInkTrail, Props::ShaderInkTrail);
    if (Factory::IsZarnShader(ink.get(), Props::ShaderInkTrail)) {
        return ink;
    }
    auto plain = Factory::CreateMaterial(assets, Props::MatTrail, Engine::EngineShaders::ParticleUnlit);
    plain->SetColor(Props::BaseColor, Colors::White);
    return plain;
}

// White as the tint lets the start colours set in BeginWisps decide how dark the ink is.
Factory::MaterialPtr MakeInkWisp(Engine::AssetStore& assets) {
    auto blot = Factory::LoadTextureOrFallback(assets, Props::TexCombatInkSplash,
                                               [] { return Factory::BuildInkBlotTexture(FallbackTextureSize); });
    return Factory::CreateParticleMaterial(assets, std::move(blot), Engine::BlendMode::Alpha, Colors::White, InkQueue);
}

} // namespace

// The flag reads Trail, so it must stay declared after it: members are initialised in the order of
// their declaration.
ShadowInkMaterials::ShadowInkMaterials(Engine::AssetStore& assets)
    : Body(MakeBody(assets)), Trail(MakeTrail(assets)), InkWisp(MakeInkWisp(assets)),
      Spark(CreateSparkMaterial(assets, SparkBrightness, SparkQueue)),
      TrailTakesEdgeColor(Factory::IsZarnShader(Trail.get(), Props::ShaderInkTrail)) {}

} // namespace Tarnwick::Player
