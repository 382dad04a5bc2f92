#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Tarnwick::Core::Skins {

/// A skin's profile, and with a lazily loaded one the claim that keeps it in the loader's cache. The claim ends with
/// the lease, which may outlive the loader. An empty lease means that the baseline's profile should be used.
template <class ProfileType>
class [[nodiscard]] SkinLease {
public:
    using GiveBack = std::function<void(bool unloadUnusedAssets)>;

    SkinLease() = default;
    explicit SkinLease(std::shared_ptr<const ProfileType> profile, GiveBack giveBack = {})
        : _profile(std::move(profile)), _giveBack(std::move(giveBack)) {}
    ~SkinLease() { Release(); }

    SkinLease(SkinLease&& other) noexcept
        : _profile(std::move(other._profile)), _giveBack(std::exchange(other._giveBack, {})) {}
    /// Gives back the lease held until now.
    SkinLease& operator=(SkinLease&& other) noexcept {
        SkinLease previous(std::move(other));
        _profile.swap(previous._profile);
        _giveBack.swap(previous._giveBack);
        return *this;
    }

    explicit operator bool() const { return _profile != nullptr; }
    const std::shared_ptr<const ProfileType>& Profile() const { return _profile; }
    /// False for a profile that its skin references directly.
    bool IsLazy() const { return _giveBack != nullptr; }

    /// Empties the lease. If it was the last on its profile, `unloadUnusedAssets` frees the memory without waiting
    /// for more skins to be dropped.
    void Release(bool unloadUnusedAssets = false) {
        _profile.reset();
        if (const GiveBack giveBack = std::exchange(_giveBack, {})) {
            giveBack(unloadUnusedAssets);
        }
    }

private:
    std::shared_ptr<const ProfileType> _profile;
    GiveBack _giveBack;
};

} // namespace Tarnwick::Core::Skins
