#pragma once

#include "base/Color.h"
#include "vfx/combat/CuratedParticleColorCache.h"

#include <vector>

namespace Tarnwick::Engine {
class SceneObject;
class TrailRenderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

struct ProjectileArt;
struct ProjectileStyle;

/// What streams behind a projectile: its trail, wisps of ink, sparks, and the aura of Q and R.
class ProjectileWake {
public:
    ProjectileWake(Engine::SceneObject& projectile, const ProjectileArt& art);

    /// Call it once the projectile stands at the muzzle, at its size.
    void Begin(const ProjectileStyle& style, Color tint, const VFX::SkinVfxThemeSnapshot& theme);
    void SetTrailWidth(float metres);
    void SetTrailEdge(Color color, float intensity);
    void EmitSparks(int count);
    /// The trail and the wisps fade out.
    void StopEmitting();
    void Clear();

private:
    void BeginTrail(const ProjectileStyle& style, Color tint, const VFX::SkinVfxThemeSnapshot& theme);
    void BeginWisps(const ProjectileStyle& style, Color tint, const VFX::SkinVfxThemeSnapshot& theme);
    void BeginAura(float scale, const VFX::SkinVfxThemeSnapshot& theme);

    Engine::SceneObject& _projectile;
    const ProjectileArt& _art;
    Engine::TrailRenderer& _trail;
    Engine::ParticleSystem& _ink;
    Engine::ParticleSystem& _sparks;

    /// Made when first needed: most projectiles of a pool only ever fly as bolts.
    Engine::SceneObject* _aura = nullptr;
    Vec3 _auraAuthoredScale{1.0f};
    std::vector<Engine::ParticleSystem*> _auraSystems;
    VFX::CuratedParticleColorCache _auraColors;
};

} // namespace Tarnwick::Player
