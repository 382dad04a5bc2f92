/*
 * Turns shader text and JSON into render assets and components, and registers the functions that
 * do it. The asset store calls the loaders by file extension, while the component creators fetch
 * the meshes and materials they name from that same store. Loading a material thus loads its
 * shader first, because the shader decides which properties exist and what type each has. The
 * primitive meshes have no files: they are built at registration and stored under paths that
 * scenes can name like any other.
 */
#include "engine/render/RenderAssets.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Record.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderParser.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Engine {

namespace {

constexpr std::string_view ShaderFolder = "Shaders/";

std::string PathOf(Primitive primitive) {
    // The enum value is the index into the names, so both must stay in the same order.
    return fmt::format("Primitives/{}", EnumNames(primitive)[static_cast<std::size_t>(primitive)]);
}

/// Null when `path` is no text.
template <typename Asset>
std::shared_ptr<Asset> LoadNamed(AssetStore& assets, const Json& path) {
    return path.String() ? assets.Load<Asset>(*path.String()) : nullptr;
}

std::shared_ptr<Shader> LoadShader(const AssetFile& file) {
    const auto readInclude = [&file](std::string_view path) -> Result<std::string> {
        // Includes are looked up from the shader folder, not from the including file. Two dots are
        // refused anywhere in the path, even inside a name such as `a..b`.
        if (path.starts_with('/') || path.find("..") != std::string_view::npos) {
            return Failure{"it is outside the shader folder"};
        }
        return Files::Read(file.Store.Folder() / ShaderFolder / path);
    };
    // The shader's own name leaves out the folder, in the form that `FindShader` accepts:
    // `Shaders/Engine/Sky` becomes `Engine/Sky`.
    const std::string_view name = file.Path.substr(file.Path.starts_with(ShaderFolder) ? ShaderFolder.size() : 0);
    Result<Shader> shader = ParseShader(std::string(name), file.Bytes, readInclude);
    if (!shader) {
        // A parse failure comes back as a result, but a loader reports failure by throwing.
        throw AssetError(shader.Reason());
    }
    return std::make_shared<Shader>(std::move(*shader));
}

void ReadRenderState(const Json& json, Material& material) {
    // Blend comes first, so that a queue or depth state given in the file has the last word over
    // whatever setting the blend mode does. The queue's fallback is read after it for the same
    // reason.
    if (BlendMode blend{}; FromJson(json["Blend"], blend)) {
        material.SetBlend(blend);
    }
    material.SetQueue(FromJsonOr(json["Queue"], material.Queue()));

    RenderState& state = material.State();
    FromJson(json["Cull"], state.Cull);
    FromJson(json["DepthTest"], state.DepthTest);
    FromJson(json["DepthWrite"], state.DepthWrite);
    FromJson(json["DepthBias"], state.DepthBias);
    FromJson(json["Stencil"]["Test"], state.Stencil.Test);
    FromJson(json["Stencil"]["Reference"], state.Stencil.Reference);
    FromJson(json["Stencil"]["Write"], state.Stencil.Write);
}

void ReadProperty(AssetStore& assets, const ShaderProperty& property, const Json& value, Material& material) {
    const PropertyId id = property.Id;
    // The shader's declaration, not the look of the JSON, decides how a value is read. A number or
    // colour that cannot be read leaves the material's present value in place, whereas a texture
    // that is not given as text becomes null.
    switch (property.Type) {
    case PropertyType::Float: material.SetFloat(id, FromJsonOr(value, material.GetFloat(id))); break;
    case PropertyType::Vector: material.SetVector(id, FromJsonOr(value, material.GetVector(id))); break;
    case PropertyType::Color: material.SetColor(id, FromJsonOr(value, material.GetColor(id))); break;
    case PropertyType::Texture: material.SetTexture(id, LoadNamed<Texture>(assets, value)); break;
    }
}

std::shared_ptr<Material> LoadMaterial(const AssetFile& file) {
    const Json json = file.ParseJson();
    const std::optional<std::string_view> shaderName = json["Shader"].String();
    if (!shaderName) {
        throw AssetError("it names no shader");
    }
    auto material =
        std::make_shared<Material>(FindShader(file.Store, *shaderName), FromJsonOr(json["Name"], file.Name()));
    ReadRenderState(json, *material);
    // Without a shader the property types are unknown, so the properties are skipped; the material
    // is still returned, with its render state read.
    if (const Shader* shader = material->GetShader()) {
        for (const auto& [name, value] : json["Properties"].Members()) {
            if (const ShaderProperty* property = shader->FindProperty(PropertyId(name))) {
                ReadProperty(file.Store, *property, value, *material);
            } else {
                // An unknown property costs only a warning, so one stale name does not stop the
                // rest of the material from loading.
                Log::Warning("[Renderer] Material {} sets {}, which {} does not have", file.Path, name, shader->Name);
            }
        }
    }
    return material;
}

/// Reads the members that `TARNWICK_FIELDS` names.
auto ReaderOf(const Json& json) {
    // Keeps only what follows the last dot: `light.Tint` reads the key `Tint`. A name without a
    // dot is used whole, because `npos + 1` wraps to 0. Renaming a field therefore renames its key
    // in the data. The reader refers to `json` and must not outlive it.
    return [&json](std::string_view name, auto& member) { FromJson(json[name.substr(name.rfind('.') + 1)], member); };
}

Component& CreateMeshRenderer(SceneObject& object, const Json& json) {
    AssetStore& assets = object.GetScene().GetContext().Assets;
    auto& renderer = object.AddComponent<MeshRenderer>(LoadNamed<Mesh>(assets, json["Mesh"]));
    MaterialList materials;
    for (const Json& path : json["Materials"].Items()) {
        // An entry that is not text still adds a null, so that later materials keep their places
        // and match their sub-meshes.
        materials.push_back(LoadNamed<Material>(assets, path));
    }
    renderer.SetMaterials(std::move(materials));
    renderer.SetCastsShadows(FromJsonOr(json["CastShadows"], true));
    renderer.SetReceivesShadows(FromJsonOr(json["ReceiveShadows"], true));
    return renderer;
}

Component& CreateCamera(SceneObject& object, const Json& json) {
    auto& camera = object.AddComponent<Camera>();
    const auto read = ReaderOf(json);
    TARNWICK_FIELDS(read, camera.FieldOfView, camera.NearClip, camera.FarClip, camera.Background, camera.DrawsSky,
                    camera.DrawsShadows, camera.PostProcessing);
    return camera;
}

Component& CreateLight(SceneObject& object, const Json& json) {
    // The kind is a constructor argument, so it is read ahead of the other fields; a light that
    // gives none is directional.
    auto& light = object.AddComponent<Light>(FromJsonOr(json["Kind"], LightType::Directional));
    const auto read = ReaderOf(json);
    TARNWICK_FIELDS(read, light.Tint, light.Intensity, light.Range, light.Shadows);
    return light;
}

Component& CreateVolume(SceneObject& object, const Json& json) {
    auto& volume = object.AddComponent<PostProcessVolume>();
    PostProcessProfile& look = volume.Profile;
    const auto read = ReaderOf(json);
    // The keys lie flat in the component's JSON: `Weight` stands beside `Exposure`, with no
    // `Profile` object around the latter.
    TARNWICK_FIELDS(read, volume.Weight, look.BloomThreshold, look.BloomIntensity, look.Exposure, look.Contrast,
                    look.Saturation, look.SplitShadows, look.SplitHighlights, look.VignetteIntensity,
                    look.VignetteColor);
    return volume;
}

Component& CreateSceneLighting(SceneObject& object, const Json& json) {
    RenderEnvironment environment;
    // These names bind by position and must follow the order of the members in
    // `RenderEnvironment`. The environment is filled completely before the component is added,
    // since the constructor takes it over.
    auto& [ambient, fog, sky] = environment;
    const auto readAmbient = ReaderOf(json["Ambient"]);
    TARNWICK_FIELDS(readAmbient, ambient.Sky, ambient.Equator, ambient.Ground);
    const auto readFog = ReaderOf(json["Fog"]);
    TARNWICK_FIELDS(readFog, fog.Tint, fog.Start, fog.End);
    // The presence of a `Fog` object is the switch, so even an empty one turns fog on. An
    // `IsEnabled` key inside it is not read.
    fog.IsEnabled = json["Fog"].IsObject();
    sky = LoadNamed<Material>(object.GetScene().GetContext().Assets, json["Sky"]);
    return object.AddComponent<SceneLighting>(std::move(environment));
}

} // namespace

std::shared_ptr<const Shader> FindShader(AssetStore& assets, std::string_view name) {
    return assets.Load<Shader>(fmt::format("{}{}", ShaderFolder, name));
}

std::shared_ptr<Material> Material::Create(AssetStore& assets, std::string_view shaderName, std::string name) {
    std::shared_ptr<const Shader> shader = FindShader(assets, shaderName);
    // Gives null when there is no shader, unlike `LoadMaterial`, which still makes a material.
    return shader ? std::make_shared<Material>(std::move(shader), std::move(name)) : nullptr;
}

std::shared_ptr<const Mesh> PrimitiveMesh(AssetStore& assets, Primitive primitive) {
    // Relies on `AddRenderLoaders` having stored the mesh under this same path.
    return assets.Load<Mesh>(PathOf(primitive));
}

void AddRenderLoaders(AssetStore& assets) {
    assets.AddLoader<Shader>(".shader", LoadShader);
    assets.AddLoader<Material>(".json", LoadMaterial);
    // Counts along with the names to recover each enum value, which works as long as the
    // enumerators run from 0 without gaps.
    std::underlying_type_t<Primitive> index = 0;
    for (const char* name : EnumNames(Primitive{})) {
        const auto primitive = static_cast<Primitive>(index++);
        assets.Put(PathOf(primitive), std::make_shared<Mesh>(BuildPrimitive(primitive), name));
    }
}

// Ties each component name to the creator that adds the component to an object and sets it up from
// JSON. A new component needs an entry here before it can be created by name.
void AddRenderComponents(ComponentRegistry& components) {
    components.Add("MeshRenderer", CreateMeshRenderer);
    components.Add("Camera", CreateCamera);
    components.Add("Light", CreateLight);
    components.Add("PostProcessVolume", CreateVolume);
    components.Add("SceneLighting", CreateSceneLighting);
}

} // namespace Tarnwick::Engine
