#pragma once

#include "base/Record.h"
#include "engine/render/Texture.h"

namespace Tarnwick::Engine {
class Scene;
}

namespace Tarnwick::Persistence {

/// All 0 when there are no textures.
struct CategoryTextureStats {
    int Total = 0;
    int Trilinear = 0;
    int Bilinear = 0;
    int WithMipmaps = 0;
    int MinAniso = 0;
    int MaxAniso = 0;

    void Fields(auto& field) { TARNWICK_FIELDS(field, Total, Trilinear, Bilinear, WithMipmaps, MinAniso, MaxAniso); }
    bool operator==(const CategoryTextureStats&) const = default;
};

struct RuntimeTextureAudit {
    CategoryTextureStats Terrain = {};
    CategoryTextureStats CharacterZarn = {};
    CategoryTextureStats Enemies = {};
    CategoryTextureStats Landmarks = {};
    CategoryTextureStats Ui = {};

    void Fields(auto& field) { TARNWICK_FIELDS(field, Terrain, CharacterZarn, Enemies, Landmarks, Ui); }
};

/// Filters the textures of the 3D world, and leaves alone whatever the interface shows, so that no setting blurs it.
/// The walks cover the whole scene, inactive objects too: they are not for every frame.
namespace QuarnTextureQualityRuntime {

inline constexpr int DefaultAnisoLevel = 8;

int ResolveAnisoLevelForSettings(bool anisoEnabled, int qualityPreset, int baseAnisoLevel = DefaultAnisoLevel);

/// Reaches the mip-mapped main textures of the world's meshes, and returns how many there are.
int ApplyWorldTextureFiltering(const Engine::Scene& scene, bool enableAniso, int targetAnisoLevel,
                               Engine::TextureFilter worldFilterMode = Engine::TextureFilter::Trilinear);

/// Sorts textures into categories by the names of their renderers and of those renderers' nearest ancestors.
RuntimeTextureAudit AuditLoadedSceneTextures(const Engine::Scene& scene);

} // namespace QuarnTextureQualityRuntime

} // namespace Tarnwick::Persistence
