/*
 * Sets the sampling of the textures that the world's meshes use, and counts how textures are
 * sampled for an audit. Both jobs first walk the canvases to collect what the interface shows,
 * then walk the mesh renderers' materials and pass over any texture in that collection. Sets of
 * texture pointers carry the data between the steps, so a texture shared by several materials
 * counts once per set. The sets last for one call: textures that load later keep their own
 * sampling until the filtering runs again.
 */
#include "persistence/QuarnTextureQualityRuntime.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "persistence/SettingsData.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_set>

namespace Tarnwick::Persistence::QuarnTextureQualityRuntime {
namespace {

using Engine::Texture;
using TextureSet = std::unordered_set<const Texture*>;

constexpr Engine::PropertyId BaseMap{"_BaseMap"};
constexpr Engine::PropertyId MainTex{"_MainTex"};
constexpr int MediumAnisoLevel = 4;
constexpr int HighestAnisoLevel = 16;
// The renderer's own object is looked at besides these, so up to six names are tested.
constexpr int AncestorsSearched = 5;

struct AuditCategory {
    CategoryTextureStats RuntimeTextureAudit::*Stats;
    // Slots left over are empty strings, which `BelongsTo` has to skip: an empty part would count
    // as found in any name.
    std::array<std::string_view, 4> NameParts;
};

/// In order of precedence.
constexpr auto AuditCategories = std::to_array<AuditCategory>({
    {&RuntimeTextureAudit::CharacterZarn, {"ZarnPlayer", "ZarnShowcase"}},
    {&RuntimeTextureAudit::Enemies, {"Enemy_"}},
    {&RuntimeTextureAudit::Landmarks, {"LandmarksRoot", "Turret_", "Nexus_", "Inhibitor_"}},
    {&RuntimeTextureAudit::Terrain, {"QuarnmoorMap", "BrushesRoot"}},
});

bool IsPlain(const Texture* texture) {
    return texture != nullptr && !texture->IsRenderTarget();
}

// Goes down the node tree depth first. It may insert null, for an image without a picture or a
// text without a font, and leaves it to the caller to take that out.
void CollectShownTextures(const Engine::UiNode& node, TextureSet& textures) {
    if (const auto* image = dynamic_cast<const Engine::UiImage*>(&node)) {
        textures.insert(image->GetSprite().Picture.get());
    } else if (const auto* text = dynamic_cast<const Engine::UiText*>(&node)) {
        for (const auto& font : {text->Fonts().Regular, text->Fonts().Bold}) {
            textures.insert(font ? font->Atlas().get() : nullptr);
        }
    }
    for (const auto& child : node.Children()) {
        CollectShownTextures(*child, textures);
    }
}

TextureSet FindInterfaceTextures(const Engine::Scene& scene) {
    TextureSet textures;
    for (const Engine::Canvas* canvas : scene.FindComponents<Engine::Canvas>(Engine::Search::IncludeInactive)) {
        CollectShownTextures(canvas->Root(), textures);
    }
    // `Count` dereferences what it is given, so the null entry has to go before the set is
    // returned.
    std::erase_if(textures, std::not_fn(IsPlain));
    return textures;
}

std::vector<Engine::Renderer*> FindWorldRenderers(const Engine::Scene& scene) {
    std::vector<Engine::Renderer*> renderers = scene.FindComponents<Engine::Renderer>(Engine::Search::IncludeInactive);
    std::erase_if(renderers, [](const Engine::Renderer* renderer) {
        return renderer->Kind() != Engine::RendererKind::Mesh && renderer->Kind() != Engine::RendererKind::SkinnedMesh;
    });
    return renderers;
}

// A material without a shader name is refused. The `UI/` prefix is looked for just at the start,
// the other name anywhere: a shader called `FX/UI/Glow` would still count as one of the world's.
bool IsWorldMaterial(const Engine::Material& material) {
    const std::string_view shader = material.ShaderName();
    return !shader.empty() && !shader.starts_with("UI/") && shader.find("OrnateMetallicUI") == std::string_view::npos;
}

bool IsWorldTexture(const Texture* texture, const TextureSet& interfaceTextures) {
    // The interface wins a shared texture: one that both a mesh and a canvas use is refused, even
    // when it is not flagged as an interface texture.
    return IsPlain(texture) && !texture->IsInterface() && !interfaceTextures.contains(texture);
}

// Climbs from the object through its parents until a name holds one of the parts. A mesh `Body`
// two levels below `Enemy_Wolf` matches at depth 2.
bool BelongsTo(const Engine::SceneObject& object, const AuditCategory& category) {
    const Engine::SceneObject* named = &object;
    for (int depth = 0; named != nullptr && depth <= AncestorsSearched; ++depth, named = named->Parent()) {
        const auto isInName = [named](std::string_view part) {
            return !part.empty() && Text::ContainsIgnoreCase(named->Name(), part);
        };
        if (std::ranges::any_of(category.NameParts, isInName)) {
            return true;
        }
    }
    return false;
}

// The fallback is returned unchecked and may be null or a render target, so the caller still has
// to test it.
const Texture* PrimaryTexture(const Engine::Material& material) {
    const Texture* baseMap = material.GetTexture(BaseMap).get();
    return IsPlain(baseMap) ? baseMap : material.GetTexture(MainTex).get();
}

CategoryTextureStats Count(const TextureSet& textures) {
    CategoryTextureStats stats;
    for (const Texture* texture : textures) {
        const Engine::TextureSampling& sampling = texture->Sampling();
        // The first texture sets the minimum, because the starting 0 would otherwise win every
        // comparison: levels 8 and 4 give 8, then 4. This has to come before `Total` is raised.
        stats.MinAniso = stats.Total == 0 ? sampling.Anisotropy : std::min(stats.MinAniso, sampling.Anisotropy);
        stats.MaxAniso = std::max(stats.MaxAniso, sampling.Anisotropy);
        ++stats.Total;
        stats.Trilinear += sampling.Filter == Engine::TextureFilter::Trilinear ? 1 : 0;
        stats.Bilinear += sampling.Filter == Engine::TextureFilter::Bilinear ? 1 : 0;
        stats.WithMipmaps += texture->MipCount() > 1 ? 1 : 0;
    }
    return stats;
}

} // namespace

// Level 1 means no anisotropy. With a base level of 8, Low gives 1, Medium is capped at 4, and
// High keeps 8.
int ResolveAnisoLevelForSettings(bool anisoEnabled, int qualityPreset, int baseAnisoLevel) {
    if (!anisoEnabled || qualityPreset < QualityPresets::Medium) {
        return 1;
    }
    return std::clamp(baseAnisoLevel, 1,
                      qualityPreset == QualityPresets::Medium ? MediumAnisoLevel : HighestAnisoLevel);
}

int ApplyWorldTextureFiltering(const Engine::Scene& scene, bool enableAniso, int targetAnisoLevel,
                               Engine::TextureFilter worldFilterMode) {
    const int anisotropy = enableAniso ? std::clamp(targetAnisoLevel, 1, HighestAnisoLevel) : 1;
    const TextureSet interfaceTextures = FindInterfaceTextures(scene);
    TextureSet processed;
    const auto refilter = [&](const Texture* texture) {
        if (IsWorldTexture(texture, interfaceTextures) && texture->MipCount() > 1) {
            // The whole sampling record is replaced, so the wrap mode is read back and passed on;
            // left out, it would fall to its default and tiled surfaces could change.
            texture->SetSampling(
                {.Filter = worldFilterMode, .Wrap = texture->Sampling().Wrap, .Anisotropy = anisotropy});
            processed.insert(texture);
        }
    };
    for (const Engine::Renderer* renderer : FindWorldRenderers(scene)) {
        for (const auto& material : renderer->Materials()) {
            // Only the main maps: the software renderer can stall on anisotropic sampling of a tiled detail map
            // that a steep wall reads in world space, and such maps gain nothing from it.
            if (material && IsWorldMaterial(*material)) {
                refilter(material->GetTexture(BaseMap).get());
                refilter(material->GetTexture(MainTex).get());
            }
        }
    }
    return static_cast<int>(processed.size());
}

RuntimeTextureAudit AuditLoadedSceneTextures(const Engine::Scene& scene) {
    const TextureSet interfaceTextures = FindInterfaceTextures(scene);
    // One set per category, at the same index as in `AuditCategories`. A texture used by renderers
    // of two categories can be counted in both, and one that matches no category is left out of
    // the audit.
    std::array<TextureSet, AuditCategories.size()> sorted;
    const auto file = [&](const Engine::SceneObject& object, const Texture* texture) {
        for (std::size_t index = 0; index < sorted.size(); ++index) {
            if (BelongsTo(object, AuditCategories[index]) && sorted[index].insert(texture).second) {
                return;
            }
        }
    };
    for (const Engine::Renderer* renderer : FindWorldRenderers(scene)) {
        for (const auto& material : renderer->Materials()) {
            if (const Texture* texture = material ? PrimaryTexture(*material) : nullptr;
                IsWorldTexture(texture, interfaceTextures)) {
                file(renderer->Object(), texture);
            }
        }
    }

    RuntimeTextureAudit audit{.Ui = Count(interfaceTextures)};
    for (std::size_t index = 0; index < sorted.size(); ++index) {
        audit.*AuditCategories[index].Stats = Count(sorted[index]);
    }
    return audit;
}

} // namespace Tarnwick::Persistence::QuarnTextureQualityRuntime
