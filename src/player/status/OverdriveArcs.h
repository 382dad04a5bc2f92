#pragma once

#include <array>

namespace Tarnwick::Engine {
class LineRenderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

namespace Tarnwick::Player {

/// The bolts that flicker up around a champion in overdrive.
class OverdriveArcs {
public:
    explicit OverdriveArcs(Engine::SceneObject& champion);

    void Tick(float dt, const VFX::SkinVfxThemeSnapshot& theme);
    void Hide();

private:
    struct Arc {
        Engine::LineRenderer* Line = nullptr;
        bool IsOdd = false; ///< odd ones wind the other way, in other colours
        float Age = 0.0f;
        float Lifetime = 0.0f;
    };

    void Launch(Arc& arc, const VFX::SkinVfxThemeSnapshot& theme) const;
    void Burn(Arc& arc, float dt) const;

    std::array<Arc, 3> _arcs;
    bool _usesArcShader = false;
    float _untilNextRoll = 0.0f;
};

} // namespace Tarnwick::Player
