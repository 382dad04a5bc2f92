#pragma once

#include "base/Vector.h"
#include "vfx/combat/CuratedParticleColorCache.h"
#include "vfx/combat/CuratedVfxId.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class SceneObject;
}

namespace Tarnwick::Player {

/// A curated effect that loops on the champion while it is switched on. Without its template it is an empty object.
class AuraLoop {
public:
    struct Definition {
        VFX::CuratedVfxId Effect;
        std::string_view Name;
        float Height = 0.0f;
        float StandInScale = 1.0f; ///< of the empty object
        bool SuppressArrows = false;
    };

    AuraLoop(Engine::SceneObject& champion, const Definition& definition);

    Engine::SceneObject& Object() const { return _object; }
    void ApplyTheme(const VFX::SkinVfxThemeSnapshot& theme) { _colors.ApplyTheme(_effect, theme); }

    /// Acts only on a change. Off is at once, particles and all.
    void SetOn(bool on);
    /// Stays in sight while its particles finish, until it is switched on or off.
    void StopEmitting();

private:
    enum class State : std::uint8_t { Off, On, Fading };

    VFX::CuratedVfxId _effect;
    Engine::SceneObject& _object;
    std::vector<Engine::ParticleSystem*> _systems;
    VFX::CuratedParticleColorCache _colors;
    State _state = State::Off;
};

} // namespace Tarnwick::Player
