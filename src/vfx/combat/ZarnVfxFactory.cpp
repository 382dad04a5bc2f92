/*
 * Builds the parts that effects are made of: materials, textures, particle emitters and mesh
 * views. Materials and textures are looked up as authored assets first and made in code when that
 * fails. Authored materials are cloned, so callers can change what they get, whereas a loaded
 * texture is handed out as it is. Emitters and views become components on new children of the
 * given parent, and the returned references last only as long as those children.
 */
#include "vfx/combat/ZarnVfxFactory.h"

#include "engine/assets/AssetStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::VFX::ZarnVfxFactory {

using namespace Engine;

// Tries the authored material, then the two given shaders, then the engine's unlit and error
// shaders, skipping empty names. The final result may be a material without a shader, but there is
// one to work on, which CreateParticleMaterial relies on.
MaterialPtr CreateMaterial(AssetStore& assets, std::string_view resourcePath, std::string_view shaderName,
                           std::string_view fallbackShader) {
    if (const auto authored = resourcePath.empty() ? nullptr : assets.Load<Material>(resourcePath)) {
        return authored->Clone();
    }
    for (const std::string_view name : {shaderName, fallbackShader, EngineShaders::Unlit, EngineShaders::Error}) {
        if (auto material = name.empty() ? nullptr : Material::Create(assets, name)) {
            return material;
        }
    }
    return std::make_shared<Material>(nullptr);
}

// The shader is tested before its name is asked for, because CreateMaterial can give out a
// material that has none.
bool IsZarnShader(const Material* material, std::string_view shaderName) {
    return material != nullptr && material->GetShader() != nullptr && material->ShaderName() == shaderName;
}

// Stricter than CreateMaterial: an authored material on another shader is passed over, and no
// substitute shader is tried, so callers must expect null. The made name goes only to a newly
// built material, not to a clone.
MaterialPtr TryCreateZarnMaterial(AssetStore& assets, std::string_view resourcePath, std::string_view shaderName,
                                  std::string madeName) {
    const auto authored = assets.Load<Material>(resourcePath);
    return IsZarnShader(authored.get(), shaderName) ? authored->Clone()
                                                    : Material::Create(assets, shaderName, std::move(madeName));
}

MaterialPtr CreateParticleMaterial(AssetStore& assets, TexturePtr texture, BlendMode blend, Color baseColor, int queue,
                                   std::string_view resourcePath) {
    MaterialPtr material = CreateMaterial(assets, resourcePath, EngineShaders::ParticleUnlit);
    if (texture) {
        material->SetTexture(BaseMapId, std::move(texture));
    }
    // From here on the arguments override whatever an authored material says about colour,
    // blending, queue, culling and depth test. Only its texture survives, when none is passed in.
    material->SetColor(BaseColorId, baseColor);
    // The light shader has a kind of glow of its own, which no number of overlapping particles turns white.
    const bool isLight = blend == BlendMode::Additive && IsZarnShader(material.get(), "Tarnwick/Particles/Light");
    material->SetBlend(isLight ? BlendMode::Premultiplied : blend);
    material->SetQueue(queue);
    material->State().Cull = CullMode::Off;
    material->State().DepthTest = Comparison::LessEqual;
    return material;
}

TexturePtr LoadTextureOrFallback(AssetStore& assets, std::string_view resourcePath,
                                 const std::function<TexturePtr()>& buildFallback) {
    if (TexturePtr authored = resourcePath.empty() ? nullptr : assets.Load<Texture>(resourcePath)) {
        return authored;
    }
    return buildFallback ? buildFallback() : nullptr;
}

// Emission is off, so nothing appears until the caller emits. Particles live in world space, and
// those already out stay behind when the emitter moves. Their alpha falls slowly to 0.85 at 35% of
// life, then to zero at the end.
ParticleSystem& CreateEmitter(SceneObject& parent, std::string name, std::shared_ptr<const Material> material,
                              const EmitterSpec& spec) {
    ParticleSettings settings{
        .Capacity = spec.MaxParticles,
        .Loop = true,
        .Space = ParticleSpace::World,
        .Emission = {.Enabled = false},
        .Shape = {.Radius = 0.12f},
        .StartLifetime = 0.35f,
        .StartSize = 0.3f,
        .Gravity = spec.Gravity,
        .Drag = spec.Drag,
        .SizeOverLife = {{0.0f, spec.SizeStart}, {1.0f, spec.SizeEnd}},
        .ColorOverLife = Gradient{.AlphaKeys = {{0.0f, 1.0f}, {0.35f, 0.85f}, {1.0f, 0.0f}}},
    };
    if (spec.Stretched) {
        settings.Look = ParticleLook::Stretched;
        settings.LengthScale = 2.4f;
        settings.VelocityScale = 0.045f;
    }
    return parent.CreateChild(std::move(name)).AddComponent<ParticleSystem>(std::move(settings), std::move(material));
}

MeshRenderer& CreateMeshView(SceneObject& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                             std::shared_ptr<const Material> material) {
    auto& view = parent.CreateChild(std::move(name)).AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    view.SetCastsShadows(false);
    view.SetReceivesShadows(false);
    return view;
}

MeshRenderer& CreateGroundQuad(SceneObject& parent, std::string name, std::shared_ptr<const Material> material) {
    auto quad = PrimitiveMesh(parent.GetScene().GetContext().Assets, Primitive::Quad);
    MeshRenderer& view = CreateMeshView(parent, std::move(name), std::move(quad), std::move(material));
    // The quarter turn lays the upright quad flat. It is a local rotation, so a caller that sets a
    // new one has to include the 90 degrees again.
    view.GetTransform().SetLocalRotation(Euler(90.0f, 0.0f, 0.0f));
    return view;
}

} // namespace Tarnwick::VFX::ZarnVfxFactory
