#pragma once

#include "base/Callback.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "player/ChampionServices.h"
#include "player/skin/ChampionModel.h"
#include "skins/ResolvedCharacterSkin.h"
#include "skins/SkinAssetLoader.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

namespace Tarnwick::VFX {
class GlbGeometricNormalBuilder;
}

namespace Tarnwick::Player {

/// Dresses one champion in one skin: mounts its model, holds the leases on its profiles, publishes its effect theme and
/// its sounds, and tells the rigs on the same object. Of switches that overlap, the one asked for last wins.
class ZarnSkinBinding final : public Engine::Component {
public:
    using Skin = Core::Skins::ResolvedCharacterSkin;

    struct SwitchOptions {
        /// Shows locked and unreleased skins too, as a preview does.
        bool BypassUnlockCheck = false;
        /// Frees the previous skin's assets without waiting for more skins to be dropped.
        bool UnloadUnusedPrevious = false;
    };

    /// Binds nothing yet. `overrideDefinition` takes the place of the player's active skin.
    ZarnSkinBinding(Engine::SceneObject& object, const ChampionServices& services,
                    Core::Skins::SkinDefinitionRef overrideDefinition = nullptr);

    /// While the connection lives, the mended copies of a skin's meshes go when its last lease does.
    static Connection RegisterMeshEvictionHook(const Core::Skins::SkinAssetLoader& loader,
                                               VFX::GlbGeometricNormalBuilder& normals);

    const Skin& ResolvedSkin() const { return _skin; }
    bool IsBound() const { return _skin.IsValid(); }
    bool IsVanillaActive() const { return !IsBound() || _skin.IsVanilla(); }
    /// Empty until a model is mounted.
    const std::string& MountedSkinId() const { return _mountedSkinId; }
    const ChampionModel& Model() const { return _model; }
    /// Null until a model is mounted.
    const Core::Skins::SkinSubmeshBindingPlan* LastAppliedSubmeshPlan() const;

    Core::Skins::VisualProfileRef ActiveVisualProfile() const;
    Core::Skins::VfxProfileRef ActiveVfxProfile() const;
    Core::Skins::AudioProfileRef ActiveAudioProfile() const;
    const VFX::SkinVfxThemeSnapshot& ActiveVfxTheme() const { return _theme; }

    /// Returns what was bound, which is the baseline when the skin's model is missing. A baseline model that the scene
    /// has put on the champion is kept.
    Skin BindDefaultOrActive();

    /// A locked or unknown id applies the baseline, which counts as success.
    bool ApplySkinById(std::string_view skinId, SwitchOptions options);
    bool ApplySkinById(std::string_view skinId) { return ApplySkinById(skinId, SwitchOptions{}); }
    /// Returns true when `onCompleted` will be called in a later frame, and false when it has been called already.
    /// It gets false when the load failed, another switch overtook this one, or the binding has gone.
    bool ApplySkinByIdAsync(std::string_view skinId, Callback<void(bool)> onCompleted, SwitchOptions options);
    /// A skin that is mounted already is only bound again. One whose model is missing mounts the baseline, and fails.
    bool ApplySkinVisual(const Skin& skin, bool unloadUnusedPrevious = false);

    /// Raised last in every bind, when the model stands and the rigs have its theme.
    Signal<const Skin&> OnSkinBound;

private:
    Skin ResolveForSwitch(std::string_view skinId, SwitchOptions options) const;
    bool IsAlreadyMounted(const Skin& skin) const;
    bool MountOrFallBack(const Skin& skin, Core::Skins::VisualLease lease, bool unloadUnusedPrevious);
    bool Mount(const Skin& skin, Core::Skins::VisualLease lease, bool unloadUnusedPrevious);
    void TakeOver(ChampionModel model, std::string_view skinId, Engine::SceneObject* outgoing);
    void Bind(const Skin& skin);
    void PushVfxThemeToLocalComponents() const;

    ChampionServices _services;
    Core::Skins::SkinDefinitionRef _overrideDefinition;
    Skin _skin;
    std::string _mountedSkinId;
    ChampionModel _model;
    Core::Skins::VisualLease _visualLease;
    Core::Skins::VfxLease _vfxLease;
    Core::Skins::AudioLease _audioLease;
    VFX::SkinVfxThemeSnapshot _theme;
    /// Counts switches, so that a load can tell when it has been overtaken.
    std::uint32_t _switchGeneration = 0;
};

} // namespace Tarnwick::Player
