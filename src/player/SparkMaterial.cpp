/*
 * Builds an additive particle material from the needle texture, with a generated glow as the
 * fallback.
 */
#include "player/SparkMaterial.h"

#include "engine/render/Material.h"
#include "vfx/combat/ZarnInk.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {

std::shared_ptr<const Engine::Material> CreateSparkMaterial(Engine::AssetStore& assets, float brightness, int queue) {
    namespace Factory = VFX::ZarnVfxFactory;
    constexpr int FallbackTextureSize = 64;

    auto needle = Factory::LoadTextureOrFallback(assets, VFX::ZarnShaderProps::TexCombatSparkNeedle,
                                                 [] { return Factory::BuildGlowTexture(FallbackTextureSize); });
    // The brightness is baked into the material's colour and the queue is fixed here too, so each
    // combination needs a material of its own.
    return Factory::CreateParticleMaterial(assets, std::move(needle), Engine::BlendMode::Additive,
                                           VFX::ZarnInk::Hdr(Colors::White, brightness), queue);
}

} // namespace Tarnwick::Player
