#pragma once

#include "engine/scene/Component.h"
#include "player/status/AuraLoop.h"
#include "player/status/AuraVolume.h"
#include "player/status/OverdriveArcs.h"
#include "player/status/ShieldEffect.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

namespace Tarnwick::Core {
class ZarnCombatLogic;
}

namespace Tarnwick::Player {

class ZarnAnimationDriver;

/// Shows the champion's shield, a full Doom meter and overdrive as effects around him. It has no step of its own.
class ZarnStatusVfxRig final : public Engine::Component {
public:
    ZarnStatusVfxRig(Engine::SceneObject& object, ZarnAnimationDriver& animation,
                     const VFX::SkinVfxThemeSnapshot& theme);

    const VFX::SkinVfxThemeSnapshot& ActiveTheme() const { return _theme; }
    void ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme);

    /// Call every frame, paused or not.
    void Sync(const Core::ZarnCombatLogic& logic);
    /// Switches everything off at once.
    void ResetVisuals();
    /// Everything it can show, at once and with particles out, for a frame that draws ahead. `ResetVisuals` puts it
    /// away.
    void ShowAllAhead();

private:
    /// Everything but the shield, as the causes have it.
    void Show(const AuraCauses& causes, float dt);

    ZarnAnimationDriver& _animation;
    VFX::SkinVfxThemeSnapshot _theme;
    std::shared_ptr<const Engine::Material> _sparkMaterial;
    ShieldEffect _shield;
    AuraLoop _doomAura;
    AuraLoop _overdriveAura;
    AuraVolume _volume;
    Engine::ParticleSystem& _doomWisps;
    Engine::ParticleSystem& _overdriveSparks;
    OverdriveArcs _arcs;
};

} // namespace Tarnwick::Player
