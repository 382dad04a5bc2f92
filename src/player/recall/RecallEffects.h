#pragma once

#include "skins/SkinAssetTypes.h"

namespace Tarnwick::Engine {
class MeshRenderer;
class ParticleSystem;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

namespace Tarnwick::Player {

/// What surrounds a recalling champion: a seal on the ground, a column of light, rising sparks, and whatever effect
/// the skin adds. Built once and hidden between recalls. Progress runs from 0 to 1.
class RecallEffects {
public:
    using Theme = VFX::SkinVfxThemeSnapshot;

    explicit RecallEffects(Engine::SceneObject& champion);

    Engine::SceneObject& Root() const { return _root; }

    void Show(const Theme& theme, float progress);
    void Tick(const Theme& theme, float progress, float dt);
    /// Replaces the sparks with a helix that stands still.
    void FreezeSparks(const Theme& theme, float progress);
    void Hide();

private:
    void SyncCustomEffect(const Core::Skins::TemplateRef& source);
    void PaintSeal(const Theme& theme, float progress);
    void PaintBeam(const Theme& theme, float progress);
    void EmitSpark(const Theme& theme, float progress);

    Engine::SceneObject& _root;
    Engine::MeshRenderer& _seal;
    Engine::MeshRenderer& _beam;
    Engine::ParticleSystem& _sparks;
    Core::Skins::TemplateRef _customSource;
    Engine::SceneObject* _customEffect = nullptr;
    float _sparksOwed = 0.0f;
    int _sparkCounter = 0;
};

} // namespace Tarnwick::Player
