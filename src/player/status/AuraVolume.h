#pragma once

namespace Tarnwick::Engine {
class MeshRenderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

namespace Tarnwick::Player {

struct AuraCauses {
    bool DoomReady = false;
    bool Overdrive = false;
    bool Shielded = false; ///< only dims it, so that the dome stays readable
};

/// The translucent cone that stands around the champion while Doom is ready or he is in overdrive.
class AuraVolume {
public:
    explicit AuraVolume(Engine::SceneObject& champion);

    /// Fades in and out; when no time passes, it switches.
    void Sync(const AuraCauses& causes, const VFX::SkinVfxThemeSnapshot& theme, float dt);
    void Reset();

private:
    Engine::MeshRenderer* _renderer = nullptr; ///< null when its shader is missing
    float _fade = 0.0f;
};

} // namespace Tarnwick::Player
