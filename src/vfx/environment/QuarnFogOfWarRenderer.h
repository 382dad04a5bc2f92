#pragma once

#include "core/world/QuarnFogOfWar.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class Renderer;
class Texture;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

/// Owns the run's fog of war, keeps it up to date around the champion and shows it to the shaders, together with the
/// maps that it bakes when it is made. On a map without a valid navigation grid it has no fog and does nothing.
class QuarnFogOfWarRenderer final : public Engine::Component {
public:
    static constexpr float UpdateInterval = 0.05f;

    /// `map` and `player` must outlive it. A child of `brushesRoot` named "Brush_7_Reeds" belongs to brush 7.
    QuarnFogOfWarRenderer(Engine::SceneObject& object, const Core::ArenaMapData& map, const Engine::Transform& player,
                          const Engine::SceneObject* brushesRoot = nullptr);
    ~QuarnFogOfWarRenderer() override;

    /// Null, or the same grid for the component's whole life.
    Core::QuarnFogOfWar* Fog() { return _fog ? &*_fog : nullptr; }
    const Core::QuarnFogOfWar* Fog() const { return _fog ? &*_fog : nullptr; }
    /// As of the last look around; 0 for none.
    std::uint8_t PlayerBrushId() const { return _fog ? _fog->LastViewerBrush() : 0; }
    bool IsPlayerInBrush() const { return PlayerBrushId() != 0; }

    /// Forgets what was explored.
    void ResetForNewRun();
    /// For captures: shows the settled fog of someone standing at `viewer`.
    void ForceUpdateNow(Vec2 viewer);

private:
    void Update() override;

    void CollectBrushRenderers(const Engine::SceneObject& brushesRoot);
    Vec2 PlayerGround() const;
    void LookFrom(Vec2 viewer, float dt);
    void UpdateBrushFade();

    const Engine::Transform& _player;
    std::optional<Core::QuarnFogOfWar> _fog;
    std::shared_ptr<Engine::Texture> _texture;
    std::map<std::uint8_t, std::vector<Engine::Handle<Engine::Renderer>>> _brushRenderers;
    std::uint8_t _dimmedBrush = 0;
    float _secondsSinceLook = 0.0f;
};

} // namespace Tarnwick::VFX
