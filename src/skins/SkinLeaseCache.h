#pragma once

#include "base/Text.h"
#include "skins/SkinLease.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core::Skins {

/// The lazily loaded profiles of one kind, by skin id, each for as long as it is leased.
template <class ProfileType>
class SkinLeaseCache {
public:
    using ProfileRef = std::shared_ptr<const ProfileType>;
    using DropHandler =
        std::function<void(const std::string& skinId, const ProfileType& profile, bool unloadUnusedAssets)>;

    /// The handler hears of each profile whose last lease has ended.
    explicit SkinLeaseCache(DropHandler onDropped) : _onDropped(std::move(onDropped)) {}
    SkinLeaseCache(const SkinLeaseCache&) = delete;
    SkinLeaseCache& operator=(const SkinLeaseCache&) = delete;

    int Size() const { return static_cast<int>(_entries.size()); }

    ProfileRef Find(std::string_view skinId) const {
        const auto found = _entries.find(skinId);
        return found != _entries.end() ? found->second->Profile : nullptr;
    }

    int LeaseCount(std::string_view skinId) const {
        const auto found = _entries.find(skinId);
        return found != _entries.end() ? found->second->RefCount : 0;
    }

    std::vector<std::string> SkinIds() const {
        std::vector<std::string> ids;
        for (const auto& [skinId, entry] : _entries) {
            ids.push_back(skinId);
        }
        return ids;
    }

    /// One more lease on the skin's cached profile, or the first on `loaded`.
    SkinLease<ProfileType> Lease(const std::string& skinId, ProfileRef loaded) {
        std::shared_ptr<Entry>& entry = _entries[skinId];
        if (!entry) {
            entry = std::make_shared<Entry>(Entry{.SkinId = skinId, .Profile = std::move(loaded)});
        }
        ++entry->RefCount;
        // Only the cache owns its entries, so one that is still alive vouches for `this`.
        return SkinLease<ProfileType>(entry->Profile, [this, leased = std::weak_ptr(entry)](bool unloadUnusedAssets) {
            if (const std::shared_ptr<Entry> alive = leased.lock(); alive && --alive->RefCount == 0) {
                _entries.erase(alive->SkinId);
                _onDropped(alive->SkinId, *alive->Profile, unloadUnusedAssets);
            }
        });
    }

    /// Returns what was cached, by skin id. Leases that are still out keep their profiles, but no longer count.
    Text::MapIgnoreCase<ProfileRef> Clear() {
        Text::MapIgnoreCase<ProfileRef> profiles;
        for (const auto& [skinId, entry] : std::exchange(_entries, {})) {
            profiles.emplace(skinId, entry->Profile);
        }
        return profiles;
    }

private:
    struct Entry {
        std::string SkinId;
        ProfileRef Profile;
        int RefCount = 0;
    };

    Text::MapIgnoreCase<std::shared_ptr<Entry>> _entries;
    DropHandler _onDropped;
};

} // namespace Tarnwick::Core::Skins
