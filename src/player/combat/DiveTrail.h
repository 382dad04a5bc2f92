#pragma once

namespace Tarnwick::Engine {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

namespace Tarnwick::Player {

struct ShadowInkMaterials;

/// The streak of ink, with its after-images and sparks, that follows the champion through the air.
class DiveTrail {
public:
    enum class Flight { Dive, Leap };

    DiveTrail(Engine::SceneObject& champion, const ShadowInkMaterials& materials);

    /// Recolours the particles. The streak takes its colours when it starts.
    void ApplyTheme(const VFX::SkinVfxThemeSnapshot& theme);

    /// Does nothing while it is on.
    void Start(Flight flight, const VFX::SkinVfxThemeSnapshot& theme);
    /// What is in the air fades out.
    void Stop();
    /// Also wipes the streak, for when the champion jumps to another place.
    void Clear();
    void Tick(float dt);

private:
    Engine::TrailRenderer& _streak;
    Engine::ParticleSystem& _ink;
    Engine::ParticleSystem& _sparks;
    float _untilAfterimage = 0.0f;
};

} // namespace Tarnwick::Player
