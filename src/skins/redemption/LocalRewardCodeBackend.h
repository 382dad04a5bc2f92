#pragma once

#include "base/Text.h"
#include "skins/redemption/IRewardCodeBackend.h"

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::Core::Redemption {

/// The codes that ship with the game.
class LocalRewardCodeBackend final : public IRewardCodeBackend {
public:
    static constexpr std::string_view CodesResourcePath = "Skins/RewardCodes";

    LocalRewardCodeBackend() = default;
    /// Starts with the codes of the data file, or with none when that is missing.
    explicit LocalRewardCodeBackend(Engine::AssetStore& assets);

    /// Replaces an earlier definition of the same code. A blank code is ignored.
    void Register(const RewardCodeDefinition& definition);
    /// By normalised code.
    const Text::MapIgnoreCase<RewardCodeDefinition>& RegisteredDefinitions() const { return _definitions; }

    std::optional<RewardCodeDefinition> TryFindCode(std::string_view rawInput) const override;

private:
    Text::MapIgnoreCase<RewardCodeDefinition> _definitions;
};

} // namespace Tarnwick::Core::Redemption
