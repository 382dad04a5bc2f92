/*
 * Decides whether a typed reward code can be redeemed and grants it through the caller's hooks.
 * The checks run from blank text through lookup and availability to earlier use, and the first
 * that fails sets the status and the player's message. The grant comes last, so a refused code
 * changes nothing.
 */
#include "skins/redemption/RewardCodeEvaluator.h"

#include <fmt/format.h>

namespace Tarnwick::Core::Redemption::RewardCodeEvaluator {
namespace {

RedeemResult ResultFor(const RewardCodeDefinition& code, RedeemStatus status, std::string message) {
    return {
        .Status = status,
        .RewardKind = code.RewardKind,
        .RewardTargetId = code.RewardTargetId,
        .RewardDisplayName = code.RewardDisplayName,
        .Message = std::move(message),
    };
}

} // namespace

RedeemResult Redeem(std::string_view rawInput, const IRewardCodeBackend& backend, const RedeemHooks& hooks) {
    if (Text::IsBlank(rawInput)) {
        return {.Status = RedeemStatus::EmptyCode, .Message = "Please enter a reward code."};
    }
    const std::optional<RewardCodeDefinition> code = backend.TryFindCode(rawInput);
    if (!code) {
        return {.Status = RedeemStatus::InvalidCode, .Message = "Invalid code. Please check the code and try again."};
    }
    const bool isReleased = code->ReleaseAvailability == Skins::SkinReleaseAvailability::AvailableInCurrentVersion;
    // An empty hook counts as consent. Availability is tested before earlier use, so a code that
    // was redeemed once and is no longer released reports as unavailable.
    if (!isReleased || (hooks.CanGrantReward && !hooks.CanGrantReward(*code))) {
        return ResultFor(*code, RedeemStatus::UnavailableInCurrentVersion,
                         "This reward is not available in the current version.");
    }
    // The id comes from the definition rather than the typed text, so it has the same form however
    // the player wrote it.
    if (hooks.IsAlreadyRedeemed && hooks.IsAlreadyRedeemed(code->NormalizedCodeId())) {
        return ResultFor(*code, RedeemStatus::AlreadyRedeemed,
                         fmt::format("Code already redeemed — {} is already unlocked.", code->RewardDisplayName));
    }
    // Without this hook the result is still Success, though nothing is granted.
    if (hooks.GrantRewardAndPersist) {
        hooks.GrantRewardAndPersist(*code);
    }
    return ResultFor(*code, RedeemStatus::Success, fmt::format("Code redeemed! {} unlocked.", code->RewardDisplayName));
}

} // namespace Tarnwick::Core::Redemption::RewardCodeEvaluator
