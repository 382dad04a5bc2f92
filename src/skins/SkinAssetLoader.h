#pragma once

#include "base/Signal.h"
#include "skins/SkinAssetTypes.h"
#include "skins/SkinLeaseCache.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::Core::Skins {

struct CharacterSkinRegistrySO;

using VisualLease = SkinLease<SkinVisualProfileSO>;
using VfxLease = SkinLease<SkinVfxProfileSO>;
using AudioLease = SkinLease<SkinAudioProfileSO>;

/// Keeps a skin's model, effects and sounds out of memory until it is shown. Profiles that skins name by resource
/// path are loaded on demand and cached while they are leased. Each failure is logged once and gives an empty lease.
class SkinAssetLoader {
public:
    using Skin = CharacterSkinDefinitionSO;
    using VisualCompletion = std::function<void(VisualLease)>;

    /// Teaches the store the skins' file formats.
    explicit SkinAssetLoader(Engine::AssetStore& assets);

    std::shared_ptr<const CharacterSkinRegistrySO> LoadRegistry(std::string_view resourcePath);

    /// A visual profile without a model counts as a failure.
    VisualLease TryAcquireVisualProfile(const Skin& skin);
    VfxLease TryAcquireVfxProfile(const Skin& skin);
    AudioLease TryAcquireAudioProfile(const Skin& skin);

    /// Returns true when `onCompleted` will be called in a later frame, and false when it has been called already.
    /// It is called even if its requester has gone by then: it should hold a checked handle, and let the lease drop.
    /// Without a completion the profile is preloaded: the loader holds that lease itself until `ClearAll`.
    bool AcquireVisualProfileAsync(const Skin& skin, VisualCompletion onCompleted);

    /// What is leased at present, or null. These take no lease.
    VisualProfileRef GetCachedVisualProfile(const Skin& skin) const;
    VfxProfileRef GetCachedVfxProfile(const Skin& skin) const;
    AudioProfileRef GetCachedAudioProfile(const Skin& skin) const;

    bool IsVisualLoaded(std::string_view skinId) const { return GetLeaseCount(skinId) > 0; }
    bool IsVfxLoaded(std::string_view skinId) const { return GetVfxLeaseCount(skinId) > 0; }
    bool IsAudioLoaded(std::string_view skinId) const { return GetAudioLeaseCount(skinId) > 0; }
    int GetLeaseCount(std::string_view skinId) const { return _visuals.LeaseCount(skinId); }
    int GetVfxLeaseCount(std::string_view skinId) const { return _effects.LeaseCount(skinId); }
    int GetAudioLeaseCount(std::string_view skinId) const { return _sounds.LeaseCount(skinId); }
    int LoadedLazyVisualCount() const { return _visuals.Size(); }
    int LoadedLazyVfxCount() const { return _effects.Size(); }
    int LoadedLazyAudioCount() const { return _sounds.Size(); }
    std::vector<std::string> GetLoadedLazySkinIds() const { return _visuals.SkinIds(); }

    /// Profiles dropped since the last unload began.
    int PendingUnloadCount() const { return _pendingUnloadCount; }
    /// Frees whatever nothing uses any more, if a profile was dropped or `force` is set. A request made while an
    /// unload runs joins it. Returns whether there is an unload to wait for.
    bool UnloadUnusedSkinAssetsIfNeeded(bool force = false);
    bool IsUnloading() const;
    /// Forgets every cached profile and logged failure. Loads in flight still complete.
    void ClearAll(bool triggerUnloadUnused = false);

    /// So many drops start an unload by themselves; with 0 or less, none do.
    int AutoFlushDeferredUnloadThreshold = 4;
    /// Raised as a visual profile leaves the cache, so that what was derived from its meshes can go too.
    Signal<const SkinVisualProfileSO&> OnVisualProfileReleasing;

private:
    struct PendingAsyncLoad {
        Connection Request;
        std::vector<VisualCompletion> Callbacks;
    };

    template <class Profile>
    SkinLease<Profile> AcquireLazily(SkinLeaseCache<Profile>& cache, const std::string& skinId,
                                     const std::string& path);
    void CompleteAsyncLoad(const std::string& skinId, const std::string& path, const VisualProfileRef& loaded);
    void Deliver(const VisualCompletion& onCompleted, VisualLease lease);
    void AnnounceRelease(const std::string& skinId, const SkinVisualProfileSO& profile, bool reportFailure);
    void CountDrop(bool unloadUnusedAssets);
    void LogFailureOnce(const std::string& key, std::string_view message);

    Engine::AssetStore& _assets;
    // Before the caches, so that a lease held by a waiting callback finds its entry gone when the loader dies.
    Text::MapIgnoreCase<PendingAsyncLoad> _pendingVisualLoads;
    std::vector<VisualLease> _preloads;
    SkinLeaseCache<SkinVisualProfileSO> _visuals;
    SkinLeaseCache<SkinVfxProfileSO> _effects;
    SkinLeaseCache<SkinAudioProfileSO> _sounds;
    std::set<std::string, Text::LessIgnoreCase> _loggedFailureKeys;
    int _pendingUnloadCount = 0;
};

} // namespace Tarnwick::Core::Skins
