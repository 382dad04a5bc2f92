#pragma once

#include "skins/redemption/IRewardCodeBackend.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tarnwick::Core::Redemption {

enum class RedeemStatus { Success, EmptyCode, InvalidCode, AlreadyRedeemed, UnavailableInCurrentVersion };

struct RedeemResult {
    RedeemStatus Status = RedeemStatus::InvalidCode;
    RewardCodeKind RewardKind = RewardCodeKind::CharacterSkin;
    std::string RewardTargetId = {}; ///< the reward's fields are empty unless the code exists
    std::string RewardDisplayName = {};
    std::string Message = {}; ///< for the player

    bool Succeeded() const { return Status == RedeemStatus::Success; }
};

/// What the evaluator asks of whoever keeps the player's progress. Any of them may be empty.
struct RedeemHooks {
    /// Whether this build really has the reward. A code is not used up for nothing.
    std::function<bool(const RewardCodeDefinition&)> CanGrantReward = {};
    std::function<bool(std::string_view normalizedCodeId)> IsAlreadyRedeemed = {};
    /// Runs only on success.
    std::function<void(const RewardCodeDefinition&)> GrantRewardAndPersist = {};
};

namespace RewardCodeEvaluator {

RedeemResult Redeem(std::string_view rawInput, const IRewardCodeBackend& backend, const RedeemHooks& hooks);

} // namespace RewardCodeEvaluator

} // namespace Tarnwick::Core::Redemption
