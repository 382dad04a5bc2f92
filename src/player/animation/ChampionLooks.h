#pragma once

#include "engine/scene/Handle.h"
#include "skins/SkinVisualProfileSO.h"

#include <vector>

namespace Tarnwick::Engine {
class Renderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
struct SkinVfxThemeSnapshot;
}

namespace Tarnwick::Player {

struct ChampionModel;

/// The states that show on the champion's materials and ground ring. They outlast a change of model, apart from the
/// recall prop.
class ChampionLooks {
public:
    /// Finds the champion's ground ring, if it has one.
    explicit ChampionLooks(const Engine::SceneObject& champion);

    void Rebind(const ChampionModel& model);
    void ApplyTheme(const VFX::SkinVfxThemeSnapshot& theme);

    void SetUltActive(bool active);
    /// These two write only on a change, and may be called every frame.
    void SetDoomReady(bool ready);
    void SetInBrush(bool inBrush);
    /// Null puts the model's own materials back. Returns whether the prop now shows.
    bool SetRecallProp(const Core::Skins::MaterialRef& material);
    bool IsRecallPropActive() const { return _recallPropActive; }

private:
    struct Slot {
        std::size_t Index;
        Core::Skins::SkinSubmeshRole Role;
        Core::Skins::MaterialRef OwnMaterial;
    };

    template <class Writer>
    void WriteSlots(Core::Skins::SkinSubmeshRole role, Writer write);
    Color ProfileColor(Color Core::Skins::SkinRenderingConfig::*field, Color fallback) const;
    void WriteUlt();
    void WriteDoom();
    void WriteStealth();
    void WriteRingFactors();

    Engine::Handle<Engine::Renderer> _groundRing;
    Engine::Handle<Engine::Renderer> _renderer;
    Core::Skins::VisualProfileRef _profile;
    std::vector<Slot> _slots;
    bool _ultActive = false;
    bool _doomReady = false;
    bool _inBrush = false;
    bool _recallPropActive = false;
};

} // namespace Tarnwick::Player
