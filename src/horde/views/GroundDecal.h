#pragma once

#include "core/world/QuarnNavGridData.h"
#include "horde/views/EnemyOverlay.h"

namespace Tarnwick::Horde {

/// A quad under an enemy, as wide as its template made it. It is false when the template has none.
class GroundDecal {
public:
    GroundDecal(const Engine::SceneObject& view, std::string_view name, float defaultDiameter, float height);

    explicit operator bool() const { return _renderer != nullptr; }
    Engine::MeshRenderer& GetRenderer() const { return *_renderer; }
    float WorldDiameter(const EnemyFrame& frame) const { return _baseDiameter * frame.BaseScale; }

    void SetActive(bool active) const { SetOverlayActive(_renderer, active); }
    /// Back to its rest pose and its material's own look.
    void Reset() const;
    /// Flat under the body, moving with it.
    void LieFlat() const;
    /// On the slope under the body, however high that is.
    void LieOn(const Core::GroundGeometry& ground, const EnemyFrame& frame) const;

private:
    Engine::MeshRenderer* _renderer;
    float _baseDiameter;
    float _height;
};

} // namespace Tarnwick::Horde
