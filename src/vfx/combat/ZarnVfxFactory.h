#pragma once

#include "base/Color.h"
#include "engine/render/Shader.h"
#include "vfx/combat/ZarnShaderProps.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class Texture;
struct MeshData;
} // namespace Tarnwick::Engine

/// The building blocks of every effect, and the one place that decides what stands in for a missing asset.
/// It all allocates, so call it when an effect's owner is made.
namespace Tarnwick::VFX::ZarnVfxFactory {

using MaterialPtr = std::shared_ptr<Engine::Material>;
using MeshPtr = std::shared_ptr<Engine::Mesh>;
using TexturePtr = std::shared_ptr<const Engine::Texture>;

/// The caller's own copy of the material asset; without one, a new material on the first there is of `shaderName`,
/// `fallbackShader`, the unlit shader and the error shader. Empty names are skipped. Never null.
MaterialPtr CreateMaterial(Engine::AssetStore& assets, std::string_view resourcePath, std::string_view shaderName,
                           std::string_view fallbackShader = Engine::EngineShaders::Unlit);

/// Whether the material takes that shader's properties. On any other shader, set only "_BaseColor".
bool IsZarnShader(const Engine::Material* material, std::string_view shaderName);

/// The same as `CreateMaterial`, but null rather than anything that is not on that very shader. A material made here
/// rather than copied from the asset is called `madeName`.
MaterialPtr TryCreateZarnMaterial(Engine::AssetStore& assets, std::string_view resourcePath,
                                  std::string_view shaderName, std::string madeName = {});

/// Two-sided and transparent; `blend` is Alpha or Additive. `texture` may be null, and `baseColor` over-bright.
MaterialPtr CreateParticleMaterial(Engine::AssetStore& assets, TexturePtr texture, Engine::BlendMode blend,
                                   Color baseColor, int queue,
                                   std::string_view resourcePath = ZarnShaderProps::MatParticle);

/// The texture asset, or else what `buildFallback` makes; null when there is neither.
TexturePtr LoadTextureOrFallback(Engine::AssetStore& assets, std::string_view resourcePath,
                                 const std::function<TexturePtr()>& buildFallback);

struct EmitterSpec {
    bool Stretched = false; ///< along the velocity; otherwise billboards
    int MaxParticles = 128;
    float SizeStart = 1.0f; ///< factors of a particle's size, at birth and at death
    float SizeEnd = 0.0f;
    float Gravity = 0.0f;
    float Drag = 0.0f;
};

/// A child of `parent` whose particles come only from `Emit`, live in world space and fade out.
Engine::ParticleSystem& CreateEmitter(Engine::SceneObject& parent, std::string name,
                                      std::shared_ptr<const Engine::Material> material, const EmitterSpec& spec);

/// A child of `parent` that draws a mesh, and neither casts nor receives shadows.
Engine::MeshRenderer& CreateMeshView(Engine::SceneObject& parent, std::string name,
                                     std::shared_ptr<const Engine::Mesh> mesh,
                                     std::shared_ptr<const Engine::Material> material);
/// The same with the unit quad, lying face up.
Engine::MeshRenderer& CreateGroundQuad(Engine::SceneObject& parent, std::string name,
                                       std::shared_ptr<const Engine::Material> material);

// Textures are white with their shape in alpha, unless said otherwise.

/// A soft disc with a bright core.
TexturePtr BuildGlowTexture(int size);
/// A blot with a ragged rim and a faintly mottled inside.
TexturePtr BuildInkBlotTexture(int size);
/// 8 × 32, bright along v = 0.5.
TexturePtr BuildBeamTexture();
/// A tighter disc than the glow, with a hard core: the spot of a flash or a spark.
TexturePtr BuildRadialTexture(int size);
/// A thin ring at 0.84 of the radius.
TexturePtr BuildRingTexture(int size);
/// In colour: a dark disc with a cracked, glowing rim.
TexturePtr BuildScorchTexture(int size);

MeshPtr BuildIcosphere(int subdivisions, float radius, std::string name = "ProcZarnIcosphere");
/// A curved blade in the xz plane, centred on the origin, with its edge towards +z and u along the arc.
MeshPtr BuildCrescentBlade(float arcDegrees, float radius, float maxWidth, float maxThickness,
                           std::string name = "ProcZarnCrescentBlade");
/// A fluted comet flying along +z, with v = 0 at its head.
MeshPtr BuildTeardrop(float headLength, float tailLength, float radius, float fluteDepth,
                      std::string name = "ProcZarnTeardrop");

struct AuraRibbonShape {
    float BottomRadius = 0.88f;
    float TopRadius = 1.06f;
    float Height = 1.35f;
    int Segments = 16; ///< at least 8
    int Rings = 2;     ///< at least 1
};

/// An open, slightly wavy wall that stands on the origin, with u around it and v up.
MeshPtr BuildAuraRibbonMesh(const AuraRibbonShape& shape = {}, std::string name = "ProcAuraVolumetricRibbon");
/// A six-sided crystal with a belt.
MeshPtr BuildGloomSigilMesh(float radius = 0.44f, float height = 1.24f, std::string name = "ProcGloomSigil");
/// Lies face up, one metre wide, and runs one metre along +z from the origin, with u along it.
MeshPtr BuildForwardRect(std::string name);
/// A flat crescent of radius 1.65 about the origin, open towards −z, with both faces.
MeshPtr BuildSlashMesh();

/// Turns a mesh inside out if most of its normals point towards `center`.
void FixWinding(Engine::MeshData& mesh, Vec3 center);

} // namespace Tarnwick::VFX::ZarnVfxFactory
