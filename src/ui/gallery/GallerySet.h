#pragma once

#include "base/Color.h"

namespace Tarnwick::Engine {
class Light;
class MeshRenderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::UI {

/// The two colours that a skin lends the set.
struct SkinAccents {
    Color Primary;
    Color Secondary;
};

/// What stands around the gallery's champion: three lamps, and a pedestal with a turning seal.
class GallerySet {
public:
    explicit GallerySet(Engine::SceneObject& root);

    /// A locked skin stands in dim, cold light on a sluggish seal.
    void Dress(const SkinAccents& accents, bool locked);
    void Tick(float dt);

private:
    void LightLamps(const SkinAccents& accents) const;
    void PaintSeal(const SkinAccents& accents) const;

    Engine::Light& _key;
    Engine::Light& _rim;
    Engine::Light& _fill;
    Engine::MeshRenderer& _seal;
    bool _locked = false;
    float _sealAngle = 0.0f;
};

} // namespace Tarnwick::UI
