#pragma once

#include "skins/redemption/RewardCodeDefinition.h"

#include <optional>
#include <string_view>

namespace Tarnwick::Core::Redemption {

/// A store of reward codes.
class IRewardCodeBackend {
public:
    virtual ~IRewardCodeBackend() = default;

    /// Takes the text as the player typed it.
    virtual std::optional<RewardCodeDefinition> TryFindCode(std::string_view rawInput) const = 0;
};

} // namespace Tarnwick::Core::Redemption
