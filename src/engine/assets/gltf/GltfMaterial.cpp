/*
 * Finds or makes the material for a glTF material. One of the game's own is preferred, found by a
 * path in the extras or else by name; failing that, `Imitate` builds one on the engine's lit or
 * unlit shader from the colours, base texture, alpha mode and culling.
 */
#include "engine/assets/gltf/GltfMaterial.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/PictureLoaders.h"
#include "engine/assets/gltf/GltfDocument.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Tarnwick::Engine::Gltf {
namespace {

constexpr PropertyId BaseColor{"_BaseColor"};
constexpr PropertyId BaseMap{"_BaseMap"};
constexpr PropertyId EmissionColor{"_EmissionColor"};
constexpr PropertyId AlphaClip{"_AlphaClip"};

// Fewer than three numbers count as no colour at all. Only the colour channels are converted,
// since alpha is a coverage and not a light level; three numbers give an alpha of 1.
Color ToColor(const std::vector<double>& linear, Color absent) {
    if (linear.size() < 3) {
        return absent;
    }
    const auto channel = [&linear](std::size_t index) { return static_cast<float>(Clamp(linear[index], 0.0, 1.0)); };
    return {LinearToSrgb(channel(0)), LinearToSrgb(channel(1)), LinearToSrgb(channel(2)),
            linear.size() > 3 ? channel(3) : 1.0f};
}

// Null when the texture names no image or the image is not embedded.
std::shared_ptr<Texture> ReadTexture(const GltfDocument& document, int texture) {
    const tinygltf::Texture& source = At(document.Root().textures, texture, "texture");
    const std::string_view bytes = source.source >= 0 ? document.ImageBytes(source.source) : "";
    if (bytes.empty()) {
        return nullptr;
    }
    TextureSampling sampling{.Filter = TextureFilter::Trilinear, .Wrap = TextureWrap::Repeat};
    if (source.sampler >= 0) {
        const tinygltf::Sampler& sampler = At(document.Root().samplers, source.sampler, "sampler");
        sampling.Filter = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? TextureFilter::Point : sampling.Filter;
        // The horizontal wrap mode decides alone, and anything but clamping, mirrored repeat
        // included, becomes `Repeat`.
        sampling.Wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp : sampling.Wrap;
    }
    return DecodeTexture(bytes, {.HasMips = true, .Sampling = sampling});
}

std::shared_ptr<Material> Imitate(const GltfDocument& document, const tinygltf::Material& source, AssetStore& assets) {
    const bool unlit = source.extensions.contains("KHR_materials_unlit");
    auto material =
        std::make_shared<Material>(FindShader(assets, unlit ? EngineShaders::Unlit : EngineShaders::Lit), source.name);
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    material->SetColor(BaseColor, ToColor(surface.baseColorFactor, Colors::White));
    if (surface.baseColorTexture.index >= 0) {
        material->SetTexture(BaseMap, ReadTexture(document, surface.baseColorTexture.index));
    }
    // We read no emission map, and its factor alone would light up the whole surface.
    if (source.emissiveTexture.index < 0) {
        material->SetColor(EmissionColor, ToColor(source.emissiveFactor, Colors::Black));
    }
    material->SetBlend(source.alphaMode == "BLEND" ? BlendMode::Alpha : BlendMode::Opaque);
    // A masked material stays opaque and drops pixels by a threshold instead of blending.
    if (source.alphaMode == "MASK") {
        material->SetFloat(AlphaClip, static_cast<float>(Clamp(source.alphaCutoff, 0.0, 1.0)));
    }
    material->State().Cull = source.doubleSided ? CullMode::Off : CullMode::Back;
    return material;
}

} // namespace

ModelSlot ReadMaterial(const GltfDocument& document, int material, AssetStore& assets) {
    // A copy, because the default material exists only as a temporary.
    const tinygltf::Material source =
        material == -1 ? tinygltf::Material() : At(document.Root().materials, material, "material");
    const tinygltf::Value path = Extra(source.extras, "Material");
    // A path in the extras goes before a material that merely shares the name. The name is only a
    // guess, hence `LoadOptional`: finding nothing there is normal and leads on to `Imitate`.
    const auto ours = path.IsString() ? assets.Load<Material>(path.Get<std::string>())
                                      : assets.LoadOptional<Material>("Materials/" + source.name);
    return {.Name = source.name, .Surface = ours ? ours : Imitate(document, source, assets)};
}

} // namespace Tarnwick::Engine::Gltf
