#pragma once

#include "horde/views/EnemyOverlay.h"
#include "horde/views/EnemyViewAssets.h"

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

namespace Tarnwick::Horde {

/// The crystal that turns above an enemy marked with Gloom, in the colours of the champion's skin.
class EnemyGloomSigil {
public:
    EnemyGloomSigil(const Engine::SceneObject& view, const EnemyViewAssets& assets);

    void Update(const EnemyFrame& frame, const VFX::SkinVfxThemeSnapshot& theme);
    void Hide() const { SetOverlayActive(_marker, false); }

private:
    void Paint(const VFX::SkinVfxThemeSnapshot& theme) const;

    Engine::MeshRenderer* _marker;
    Vec3 _restPosition{};
    int _appliedThemeRevision = -1;
};

} // namespace Tarnwick::Horde
