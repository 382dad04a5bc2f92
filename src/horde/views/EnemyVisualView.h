#pragma once

#include "horde/Battlefield.h"
#include "horde/views/EnemyFootprint.h"
#include "horde/views/EnemyGloomSigil.h"
#include "horde/views/EnemyShieldDome.h"
#include "horde/views/EnemyUnitAura.h"

namespace Tarnwick::VFX {
class QuarnToonInking;
class SkinVfxThemeRuntime;
} // namespace Tarnwick::VFX

namespace Tarnwick::Horde {

class EnemyAnimationDriver;

/// Mirrors one simulated enemy on a model. Views are pooled, and one serves a single kind for all its life.
/// Any part of the model may be missing.
class EnemyVisualView final : public Engine::Component {
public:
    struct Services {
        const Battlefield& Field;
        const EnemyViewAssets& Assets;
        VFX::QuarnToonInking& Inking;
        const VFX::SkinVfxThemeRuntime& SkinThemes;
    };

    EnemyVisualView(Engine::SceneObject& object, const Services& services);

    /// Takes on a new agent, and shows it at once.
    void Bind(const Core::EnemySimAgent& agent);
    void Sync(const Core::EnemySimAgent& agent, float distanceToPlayerSquared);
    void NotifyActionStarted(Core::EnemyAttackKind kind) const;
    /// Strips the overlays and plays the death clip where the enemy stands.
    void BeginBossDeathPlayback() const;
    void Unbind() const { Object().SetActive(false); }

    Core::EnemyArchetypeId Archetype() const { return _archetype; }

private:
    void SetRenderersShown(bool shown);
    void DriveClips(const Core::EnemySimAgent& agent, bool isNear) const;
    void UpdateSlopePosture(const EnemyFrame& frame);
    void UpdateTint(const Core::EnemySimAgent& agent) const;

    const Battlefield& _field;
    const VFX::SkinVfxThemeRuntime& _skinThemes;
    Engine::Renderer* _body;
    EnemyAnimationDriver* _animDriver;
    Engine::SceneObject* _modelVisual;
    Quat _modelVisualRestRotation = NoRotation;
    EnemyFootprint _footprint;
    EnemyGloomSigil _sigil;
    EnemyUnitAura _aura;
    EnemyShieldDome _dome;
    std::vector<Engine::Renderer*> _allRenderers;

    Core::EnemyArchetypeId _archetype{};
    float _baseScale = 1.0f;
    Quat _slopeTilt = NoRotation;
    /// Unknown after a bind, since a capture may have switched renderers by hand.
    std::optional<bool> _shown;
};

} // namespace Tarnwick::Horde
