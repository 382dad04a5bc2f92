#pragma once

#include "player/projectiles/ProjectileStyle.h"
#include "player/projectiles/ProjectileWake.h"

namespace Tarnwick::Engine {
class MeshRenderer;
}

namespace Tarnwick::Player {

/// Everything that is seen of one projectile. Its flight tells it what happens, and asks it for nothing but a colour.
class ProjectileLook {
public:
    /// Dresses `object`, which stays switched off until `Show`.
    ProjectileLook(Engine::SceneObject& object, const ProjectileArt& art);

    /// The theme's colours are taken now, and last the flight.
    void Show(const ProjectileShot& shot, const VFX::SkinVfxThemeSnapshot& theme);
    void Hide();

    /// One frame of a shot that is not burning.
    void Cruise(float age, float dt);
    void Ignite();
    /// One frame of a wave of Q that has ignited: it thins and stretches into a white-hot streak.
    void Burn(float secondsSinceIgnition, float dt);
    void BeginDissolve(bool hitSomething);
    void Dissolve(float progress, float dt);

    /// Over-bright, for the effects of its launch and its end.
    Color RimColor() const;

private:
    void FadeFlash(float perSecond, float dt);
    void PaintBody();

    const ProjectileArt& _art;
    Engine::MeshRenderer& _body;
    ProjectileWake _wake;

    ProjectileShot _shot;
    ProjectileStyle _style;
    Color _deepInk;
    Color _igniteColor;
    Color _rim;
    float _rimIntensity = 0.0f;
    float _flash = 0.0f;
};

} // namespace Tarnwick::Player
