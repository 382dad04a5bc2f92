/*
 * Hands out leases on skin profiles, loading those that are named by resource path on demand. A
 * profile that the skin references directly skips the caches, and its lease has nothing to give
 * back. Otherwise the cached profile is leased, or the store loads one and the cache starts
 * counting. Asynchronous visual requests for one skin share a pending entry, which
 * CompleteAsyncLoad removes before it serves the waiting callbacks. When the last lease on a
 * profile ends, the cache's drop handler counts it, and enough drops start an unload in the store.
 */
#include "skins/SkinAssetLoader.h"

#include "base/Log.h"
#include "engine/assets/AssetStore.h"
#include "skins/CharacterSkinRegistrySO.h"
#include "skins/SkinAudioProfileSO.h"
#include "skins/SkinFileFormats.h"
#include "skins/SkinVfxProfileSO.h"
#include "skins/SkinVisualProfileSO.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tarnwick::Core::Skins {
namespace {

// As a non-template, this is preferred to the overload below for visual profiles. AcquireLazily
// therefore applies the stricter test to them without knowing which kind it handles.
bool IsUsable(const VisualProfileRef& profile) {
    return profile && profile->HasModel();
}

template <class Profile>
bool IsUsable(const std::shared_ptr<const Profile>& profile) {
    return profile != nullptr;
}

bool CanLoadLazily(std::string_view skinId, std::string_view path) {
    return !Text::IsBlank(skinId) && !Text::IsBlank(path);
}

std::string IdForLog(const CharacterSkinDefinitionSO& skin) {
    return skin.SkinId.empty() ? "null" : skin.SkinId;
}

} // namespace

SkinAssetLoader::SkinAssetLoader(Engine::AssetStore& assets)
    : _assets(assets),
      _visuals([this](const std::string& skinId, const SkinVisualProfileSO& profile, bool unloadUnusedAssets) {
          // Announced before the drop is counted, because counting may start an unload at once,
          // and what the hooks let go of should be free by then.
          AnnounceRelease(skinId, profile, true);
          CountDrop(unloadUnusedAssets);
      }),
      _effects([this](const auto&, const auto&, bool unloadUnusedAssets) { CountDrop(unloadUnusedAssets); }),
      _sounds([this](const auto&, const auto&, bool unloadUnusedAssets) { CountDrop(unloadUnusedAssets); }) {
    AddSkinLoaders(assets);
}

std::shared_ptr<const CharacterSkinRegistrySO> SkinAssetLoader::LoadRegistry(std::string_view resourcePath) {
    return _assets.Load<CharacterSkinRegistrySO>(resourcePath);
}

template <class Profile>
SkinLease<Profile> SkinAssetLoader::AcquireLazily(SkinLeaseCache<Profile>& cache, const std::string& skinId,
                                                  const std::string& path) {
    // The id is looked up before the path, so while a skin is leased its cached profile is used
    // even if the path given now differs.
    std::shared_ptr<const Profile> profile = cache.Find(skinId);
    if (!profile) {
        profile = _assets.Load<Profile>(path);
    }
    return IsUsable(profile) ? cache.Lease(skinId, std::move(profile)) : SkinLease<Profile>();
}

VisualLease SkinAssetLoader::TryAcquireVisualProfile(const Skin& skin) {
    // A direct profile settles the matter: if it has no model the lease is empty, and the resource
    // path is not tried.
    if (skin.VisualProfile) {
        return VisualLease(IsUsable(skin.VisualProfile) ? skin.VisualProfile : nullptr);
    }
    const std::string& path = skin.VisualProfileResourcePath;
    if (!CanLoadLazily(skin.SkinId, path)) {
        // Skins with an empty id share the key "null", so only the first of them is logged until
        // ClearAll forgets the keys.
        LogFailureOnce(
            IdForLog(skin),
            fmt::format("Skin '{}' has no VisualProfile or VisualProfileResourcePath; falling back to Vanilla.",
                        IdForLog(skin)));
        return {};
    }
    VisualLease lease = AcquireLazily(_visuals, skin.SkinId, path);
    if (!lease) {
        LogFailureOnce(path, fmt::format("Failed to lazy-load valid SkinVisualProfileSO at Resources/'{}' for skin "
                                         "'{}'; falling back to Vanilla.",
                                         path, skin.SkinId));
    }
    return lease;
}

VfxLease SkinAssetLoader::TryAcquireVfxProfile(const Skin& skin) {
    const std::string& path = skin.VfxProfileResourcePath;
    // Effects are optional: with neither a profile nor a usable path, the lease is empty and
    // nothing is logged.
    if (skin.VfxProfile || !CanLoadLazily(skin.SkinId, path)) {
        return VfxLease(skin.VfxProfile);
    }
    VfxLease lease = AcquireLazily(_effects, skin.SkinId, path);
    if (!lease) {
        // The prefix keeps this key apart from the visual one, which is the bare path, so a
        // failure of one kind does not silence the other.
        LogFailureOnce(
            "vfx:" + path,
            fmt::format(
                "Failed to lazy-load SkinVfxProfileSO at Resources/'{}' for skin '{}'; falling back to Vanilla VFX.",
                path, skin.SkinId));
    }
    return lease;
}

AudioLease SkinAssetLoader::TryAcquireAudioProfile(const Skin& skin) {
    const std::string& path = skin.AudioProfileResourcePath;
    if (skin.AudioProfile || !CanLoadLazily(skin.SkinId, path)) {
        return AudioLease(skin.AudioProfile);
    }
    AudioLease lease = AcquireLazily(_sounds, skin.SkinId, path);
    if (!lease) {
        LogFailureOnce("audio:" + path, fmt::format("Failed to lazy-load SkinAudioProfileSO at Resources/'{}' for skin "
                                                    "'{}'; falling back to Vanilla audio.",
                                                    path, skin.SkinId));
    }
    return lease;
}

bool SkinAssetLoader::AcquireVisualProfileAsync(const Skin& skin, VisualCompletion onCompleted) {
    // Copied: a completion may run inside this call, and drop the last hold on the skin.
    const std::string skinId = skin.SkinId;
    const std::string path = skin.VisualProfileResourcePath;
    if (!skin.VisualProfile && !CanLoadLazily(skinId, path)) {
        LogFailureOnce(IdForLog(skin),
                       fmt::format("Async load skipped: skin '{}' has no VisualProfileResourcePath.", IdForLog(skin)));
        Deliver(onCompleted, {});
        return false;
    }
    // TryAcquireVisualProfile cannot reach the store here: it finds either the direct profile or
    // the cached one.
    if (skin.VisualProfile || IsVisualLoaded(skinId)) {
        Deliver(onCompleted, TryAcquireVisualProfile(skin));
        return false;
    }

    // The entry must exist before any completion runs, since CompleteAsyncLoad extracts it without
    // checking. A preload creates one too, with no callbacks.
    const auto [pending, isNew] = _pendingVisualLoads.try_emplace(skinId);
    if (onCompleted) {
        pending->second.Callbacks.push_back(std::move(onCompleted));
    }
    // A load for this skin is already under way, and its result will serve this request as well.
    // The path given now is not used.
    if (!isNew) {
        return true;
    }
    if (_assets.IsLoaded<SkinVisualProfileSO>(path)) {
        CompleteAsyncLoad(skinId, path, _assets.Load<SkinVisualProfileSO>(path));
        return false;
    }
    // The connection is written into the entry after LoadAsync returns, so the store must not call
    // back before then: completion removes the entry that `pending` points to.
    pending->second.Request = _assets.LoadAsync<SkinVisualProfileSO>(
        path, [this, skinId, path](const VisualProfileRef& loaded) { CompleteAsyncLoad(skinId, path, loaded); });
    return true;
}

void SkinAssetLoader::CompleteAsyncLoad(const std::string& skinId, const std::string& path,
                                        const VisualProfileRef& loaded) {
    // Taking the entry out first lets a callback ask for the same skin again without joining a
    // load that is already finished.
    const std::vector<VisualCompletion> callbacks = std::move(_pendingVisualLoads.extract(skinId).mapped().Callbacks);

    // Every lease is counted before any is handed over: the first requester may give its own back at once. A load
    // that only preloads still takes one.
    std::vector<VisualLease> leases(std::max<std::size_t>(callbacks.size(), 1));
    if (IsUsable(loaded)) {
        // With three requesters the count stands at 3 before the first is called. If that one
        // releases at once, 2 remain and the profile stays cached for the others.
        std::ranges::generate(leases, [&] { return _visuals.Lease(skinId, loaded); });
    } else {
        LogFailureOnce(
            path, fmt::format("Async load failed for '{}' at Resources/'{}'; falling back to Vanilla.", skinId, path));
    }
    if (callbacks.empty()) {
        Deliver({}, std::move(leases.front()));
    }
    for (std::size_t index = 0; index < callbacks.size(); ++index) {
        callbacks[index](std::move(leases[index]));
    }
}

// A lease without a receiver is kept only if it is lazy, as an empty or direct one holds no claim
// on the cache. Each repeated preload adds another lease to the count.
void SkinAssetLoader::Deliver(const VisualCompletion& onCompleted, VisualLease lease) {
    if (onCompleted) {
        onCompleted(std::move(lease));
    } else if (lease.IsLazy()) {
        _preloads.push_back(std::move(lease));
    }
}

// Asks the cache alone, so a profile that the skin references directly is not reported.
VisualProfileRef SkinAssetLoader::GetCachedVisualProfile(const Skin& skin) const {
    return _visuals.Find(skin.SkinId);
}

VfxProfileRef SkinAssetLoader::GetCachedVfxProfile(const Skin& skin) const {
    return _effects.Find(skin.SkinId);
}

AudioProfileRef SkinAssetLoader::GetCachedAudioProfile(const Skin& skin) const {
    return _sounds.Find(skin.SkinId);
}

bool SkinAssetLoader::UnloadUnusedSkinAssetsIfNeeded(bool force) {
    if (!force && _pendingUnloadCount == 0) {
        return false;
    }
    // While an unload is running the count is kept, so drops that it may have missed can still
    // start another on a later call.
    if (!IsUnloading()) {
        _pendingUnloadCount = 0;
        _assets.RequestUnloadUnused();
    }
    return true;
}

bool SkinAssetLoader::IsUnloading() const {
    return _assets.IsUnloading();
}

void SkinAssetLoader::ClearAll(bool triggerUnloadUnused) {
    // Clear does not run the drop handler, so releases are announced and counted here.
    for (const auto& [skinId, profile] : _visuals.Clear()) {
        AnnounceRelease(skinId, *profile, false);
        ++_pendingUnloadCount;
    }
    // This must follow the clearing of the visual cache. Before it, the last lease on each profile
    // would run the drop handler and could start an unload.
    _preloads.clear(); // they no longer count
    _effects.Clear();
    _sounds.Clear();
    _loggedFailureKeys.clear();
    if (triggerUnloadUnused) {
        UnloadUnusedSkinAssetsIfNeeded(true);
    } else {
        // Drops counted before this call are discarded too, so an unforced unload does nothing
        // until another profile is dropped.
        _pendingUnloadCount = 0;
    }
}

void SkinAssetLoader::AnnounceRelease(const std::string& skinId, const SkinVisualProfileSO& profile,
                                      bool reportFailure) {
    // Leases end in destructors, which nothing may be thrown out of. Clearing drops everything at once, and a hook
    // that fails then is not worth a warning for each skin.
    try {
        OnVisualProfileReleasing.Raise(profile);
    } catch (const std::exception& error) {
        if (reportFailure) {
            Log::Warning("[SkinAssetLoader] Release hook warning for '{}': {}", skinId, error.what());
        }
    }
}

void SkinAssetLoader::CountDrop(bool unloadUnusedAssets) {
    ++_pendingUnloadCount;
    // With a threshold of 4, three drops only wait, and the fourth requests an unload, which sets
    // the count back to 0 unless one is already running.
    if (unloadUnusedAssets ||
        (AutoFlushDeferredUnloadThreshold > 0 && _pendingUnloadCount >= AutoFlushDeferredUnloadThreshold)) {
        UnloadUnusedSkinAssetsIfNeeded();
    }
}

void SkinAssetLoader::LogFailureOnce(const std::string& key, std::string_view message) {
    if (_loggedFailureKeys.insert(key).second) {
        Log::Warning("[SkinAssetLoader] {}", message);
    }
}

} // namespace Tarnwick::Core::Skins
