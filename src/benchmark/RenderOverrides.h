#pragma once

namespace Tarnwick::Engine {
class Camera;
class Scene;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

struct BenchmarkConfig;
struct GameServices;

/// Puts the renderer into the state that the options ask for, whatever the player last saved. Nothing is written to the
/// settings, and nothing is undone. A word that is not known changes nothing.
class RenderOverrides {
public:
    /// The graphics settings that the baseline replaced.
    struct Replaced {
        int QualityPreset = 0;
        int ShadowMode = 0;
        float ShadowDistance = -1.0f;
    };

    RenderOverrides(const BenchmarkConfig& config, const Engine::Scene& scene, GameServices& services)
        : _config(config), _scene(scene), _services(services) {}

    /// The runner applies it before any pass in the arena.
    void ApplyDeterministicHighBaselineInMemory();
    const Replaced& BeforeBaseline() const { return _replaced; }

    /// Without a request, trilinear with an anisotropy of 8. It reaches only the textures that are in the scene by
    /// then.
    void ApplyTexFilterOverrideIfRequested() const;
    void ApplyAaModeOverrideIfRequested(Engine::Camera& camera) const;
    /// The shadow map, the softness of shadows, and whether there are contact shadows.
    void ApplyShadowOverridesIfRequested() const;

private:
    const BenchmarkConfig& _config;
    const Engine::Scene& _scene;
    GameServices& _services;
    Replaced _replaced;
};

} // namespace Tarnwick::Game
