#pragma once

#include "player/status/AuraLoop.h"

#include <memory>

namespace Tarnwick::Engine {
class Material;
class MeshRenderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// The dome of W's shield, which swells into place, flinches at hits and bursts into shards.
class ShieldEffect {
public:
    /// `theme` must outlive it; call `Recolor` after changing it.
    ShieldEffect(Engine::SceneObject& champion, std::shared_ptr<const Engine::Material> sparkMaterial,
                 const VFX::SkinVfxThemeSnapshot& theme);

    bool IsShown() const { return _state == State::Shown; }

    /// `shield` is the points that are left; 1 or less is none.
    void Sync(float shield, float dt);
    /// Removes the dome at once, whole or shattering. Shards in flight go on.
    void Stop();
    /// Removes the shards too.
    void Reset();
    void Recolor();

private:
    enum class State : std::uint8_t { Off, Shown, Shattering };

    void BuildDome();
    void Rise();
    void Flinch();
    void Hold(float dt);
    void Break();
    void Shatter(float dt);
    void EmitShards();
    Color EdgeColor() const;
    void PaintDomes();

    Engine::SceneObject& _champion;
    const VFX::SkinVfxThemeSnapshot& _theme;
    AuraLoop _sphere;
    Vec3 _baseScale;
    std::vector<Engine::MeshRenderer*> _domes;
    Engine::ParticleSystem& _shards;
    State _state = State::Off;
    float _age = 0.0f;
    float _pulse = 0.0f;
    float _dissolve = 1.0f; ///< 0 is solid, 1 gone
    float _lastShield = 0.0f;
    int _hitCount = 0;
    Vec4 _hitDirection{}; ///< w is 1 once there has been a hit
};

} // namespace Tarnwick::Player
