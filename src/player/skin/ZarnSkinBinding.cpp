/*
 * Changes a champion's skin in two stages: the model is mounted first, then the effect theme and
 * sounds are bound to it. A switch resolves its skin, gets a visual lease at once or through a
 * later callback, and mounts the model or falls back to the baseline; a skin that is already
 * mounted skips straight to binding. Both ways of switching share a generation counter, which lets
 * a late load see that another switch has come after it. The old visual lease is held until the
 * new skin is bound.
 */
#include "player/skin/ZarnSkinBinding.h"

#include "audio/AudioManager.h"
#include "base/Text.h"
#include "engine/assets/Model.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/recall/ZarnRecallController.h"
#include "player/shadow/ZarnShadowPresenceRig.h"
#include "player/status/ZarnStatusVfxRig.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinVisualProfileSO.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Player {
namespace {

using namespace Core::Skins;

// Child templates can mount models of their own, so the walk goes down through all of them. Nodes
// without geometry are passed over.
void EvictMeshes(const Engine::Template& source, VFX::GlbGeometricNormalBuilder& normals) {
    if (source.MountedModel) {
        for (const Engine::ModelNode& node : source.MountedModel->Nodes) {
            if (node.Geometry) {
                normals.EvictSourceMesh(*node.Geometry);
            }
        }
    }
    for (const Engine::Template& child : source.Children) {
        EvictMeshes(child, normals);
    }
}

} // namespace

ZarnSkinBinding::ZarnSkinBinding(Engine::SceneObject& object, const ChampionServices& services,
                                 SkinDefinitionRef overrideDefinition)
    : Component(object), _services(services), _overrideDefinition(std::move(overrideDefinition)) {}

Connection ZarnSkinBinding::RegisterMeshEvictionHook(const SkinAssetLoader& loader,
                                                     VFX::GlbGeometricNormalBuilder& normals) {
    // The builder is captured by reference, so it must outlive the connection.
    return loader.OnVisualProfileReleasing.Connect([&normals](const SkinVisualProfileSO& profile) {
        // No fallback is given, so a profile without a model of its own does not evict meshes that
        // belong to another profile.
        if (const TemplateRef model = profile.ResolveVisualModel(nullptr)) {
            EvictMeshes(*model, normals);
        }
    });
}

const SkinSubmeshBindingPlan* ZarnSkinBinding::LastAppliedSubmeshPlan() const {
    return _model.Root ? &_model.Plan : nullptr;
}

VisualProfileRef ZarnSkinBinding::ActiveVisualProfile() const {
    return _model.Profile ? _model.Profile : _skin.Visual();
}

VfxProfileRef ZarnSkinBinding::ActiveVfxProfile() const {
    // The lease is empty before the first bind, and whenever the loader had no effect profile to
    // give; the vanilla one stands in then.
    return _vfxLease ? _vfxLease.Profile() : _skin.VanillaVfx();
}

AudioProfileRef ZarnSkinBinding::ActiveAudioProfile() const {
    return _audioLease ? _audioLease.Profile() : _skin.VanillaAudio();
}

ZarnSkinBinding::Skin ZarnSkinBinding::BindDefaultOrActive() {
    CharacterSkinCatalog& catalog = _services.Catalog;
    const Skin skin =
        _overrideDefinition ? catalog.ResolveDefinition(_overrideDefinition) : catalog.ResolveActiveSkin();
    Engine::SceneObject* placed = Object().FindChild(ChampionModel::ObjectName);
    // A placed model is taken over only as the first mount, and only for a valid vanilla skin. In
    // other cases the normal switch runs, and its mount replaces the placed model.
    if (skin.IsValid() && skin.IsVanilla() && placed != nullptr && _mountedSkinId.empty()) {
        TakeOver(ChampionModel::Inspect(*placed, skin.Visual(), skin.VanillaVisual()), skin.SkinId(), nullptr);
        Bind(skin);
    } else if (!ApplySkinVisual(skin) && !IsBound()) {
        // Even with no model to show, there are effects to colour and sounds to play.
        Bind(skin.BaselineOnly());
    }
    return _skin;
}

bool ZarnSkinBinding::ApplySkinById(std::string_view skinId, SwitchOptions options) {
    return ApplySkinVisual(ResolveForSwitch(skinId, options), options.UnloadUnusedPrevious);
}

bool ZarnSkinBinding::ApplySkinByIdAsync(std::string_view skinId, Callback<void(bool)> onCompleted,
                                         SwitchOptions options) {
    const Skin skin = ResolveForSwitch(skinId, options);
    // Nothing has to be loaded here, so the callback runs before this returns. It gets false for
    // an invalid skin, and true for a mounted one once that is bound again.
    if (!skin.IsValid() || IsAlreadyMounted(skin)) {
        onCompleted(ApplySkinVisual(skin));
        return false;
    }
    // The handle lets the callback notice that the binding has gone. The generation is this load's
    // ticket: if it takes 5 and another switch raises the counter to 6, the load finds that 5 is
    // not 6 and mounts nothing.
    auto complete = [self = Engine::Handle<ZarnSkinBinding>(*this), generation = ++_switchGeneration, skin,
                     onCompleted = std::move(onCompleted), unload = options.UnloadUnusedPrevious](VisualLease lease) {
        if (self && self->_switchGeneration == generation) {
            onCompleted(self->MountOrFallBack(skin, std::move(lease), unload));
        } else {
            // An overtaken load still brings a lease, which has to be given back here because no
            // mount will take it.
            lease.Release(unload);
            onCompleted(false);
        }
    };
    return _services.Loader.AcquireVisualProfileAsync(*skin.Active(), std::move(complete));
}

bool ZarnSkinBinding::ApplySkinVisual(const Skin& skin, bool unloadUnusedPrevious) {
    if (!skin.IsValid()) {
        return false;
    }
    // Raised even when the skin is already mounted. If skin B is still loading and the mounted
    // skin A is asked for again, B must not replace A when it arrives.
    ++_switchGeneration;
    if (IsAlreadyMounted(skin)) {
        Bind(skin);
        return true;
    }
    return MountOrFallBack(skin, _services.Loader.TryAcquireVisualProfile(*skin.Active()), unloadUnusedPrevious);
}

ZarnSkinBinding::Skin ZarnSkinBinding::ResolveForSwitch(std::string_view skinId, SwitchOptions options) const {
    CharacterSkinCatalog& catalog = _services.Catalog;
    return options.BypassUnlockCheck ? catalog.ResolveSkinIgnoringLocks(skinId) : catalog.ResolveSkin(skinId);
}

bool ZarnSkinBinding::IsAlreadyMounted(const Skin& skin) const {
    // The id alone is not enough: without a model root the skin has to be mounted again.
    return _model.Root && Text::EqualsIgnoreCase(_mountedSkinId, skin.SkinId());
}

bool ZarnSkinBinding::MountOrFallBack(const Skin& skin, VisualLease lease, bool unloadUnusedPrevious) {
    if (Mount(skin, std::move(lease), unloadUnusedPrevious)) {
        return true;
    }
    // The baseline's lease is made straight from its profile, without asking the loader. The
    // result stays false even when this mount works, because the skin that was asked for is not
    // the one shown.
    Mount(skin.BaselineOnly(), VisualLease(skin.VanillaVisual()), unloadUnusedPrevious);
    return false;
}

bool ZarnSkinBinding::Mount(const Skin& skin, VisualLease lease, bool unloadUnusedPrevious) {
    // Checked before the old model is touched, so a failed mount leaves the current model, leases
    // and theme as they were.
    if (!lease || !lease.Profile()->ResolveVisualModel(skin.VanillaVisual().get())) {
        lease.Release(unloadUnusedPrevious);
        return false;
    }
    Engine::SceneObject* outgoing = Object().FindChild(ChampionModel::ObjectName);
    if (outgoing != nullptr) {
        // It lasts until the frame ends, and must be neither found nor drawn meanwhile.
        outgoing->SetName("ZarnVisual_Outgoing");
        outgoing->SetActive(false);
        outgoing->Destroy();
    }
    TakeOver(ChampionModel::Instantiate(Object(), lease.Profile(), skin.VanillaVisual()), skin.SkinId(), outgoing);
    VisualLease previous = std::exchange(_visualLease, std::move(lease));
    Bind(skin);
    // Released last, so the old model's assets stay leased until the rigs, the theme and the
    // listeners have moved on to the new skin.
    previous.Release(unloadUnusedPrevious);
    return true;
}

void ZarnSkinBinding::TakeOver(ChampionModel model, std::string_view skinId, Engine::SceneObject* outgoing) {
    _model = std::move(model);
    _mountedSkinId = skinId;
    _model.Dress();
    // The rigs are given the new model before Bind sends them the theme, so the colours land on
    // the model that is now shown.
    if (auto* driver = Object().GetComponent<ZarnAnimationDriver>()) {
        driver->RebindVisual(_model);
    }
    if (auto* presence = Object().GetComponent<ZarnShadowPresenceRig>()) {
        presence->RebindVisual(*_model.Root);
    }

    VFX::GlbGeometricNormalBuilder& normals = _services.Inking.Normals();
    // The outgoing model is destroyed only at the end of the frame, so its hierarchy can still be
    // walked here. It is null when nothing was replaced.
    if (outgoing != nullptr) {
        normals.InvalidateHierarchy(*outgoing);
    }
    normals.PruneDestroyedRenderersAndMeshes();
    normals.ApplyToHierarchyIfEnabled(*_model.Root);
    _services.Inking.RefreshCharacterHierarchy(Object(), outgoing);
}

void ZarnSkinBinding::Bind(const Skin& skin) {
    // The order matters: the active profile getters fall back on _skin and read the leases, so all
    // three must be set before the theme and the sounds are chosen. An invalid skin gets empty
    // leases.
    _skin = skin;
    _vfxLease = skin.IsValid() ? _services.Loader.TryAcquireVfxProfile(*skin.Active()) : VfxLease();
    _audioLease = skin.IsValid() ? _services.Loader.TryAcquireAudioProfile(*skin.Active()) : AudioLease();
    _theme = _services.Themes.PublishActiveZarnTheme(skin, ActiveVfxProfile());
    PushVfxThemeToLocalComponents();
    _services.Audio.ApplySkinAudioProfile(skin, ActiveAudioProfile());
    OnSkinBound.Raise(skin);
}

void ZarnSkinBinding::PushVfxThemeToLocalComponents() const {
    if (auto* driver = Object().GetComponent<ZarnAnimationDriver>()) {
        driver->ApplySkinVfxTheme(_theme); // which passes it on to the shadow
    } else if (auto* presence = Object().GetComponent<ZarnShadowPresenceRig>()) {
        presence->ApplySkinVfxTheme(_theme);
    }
    if (auto* status = Object().GetComponent<ZarnStatusVfxRig>()) {
        status->ApplySkinVfxTheme(_theme);
    }
    if (auto* recall = Object().GetComponent<ZarnRecallController>()) {
        recall->ApplySkinVfxTheme(_theme);
    }
}

} // namespace Tarnwick::Player
