/*
 * Follows a typed reward code from lookup to grant and checks the status and message for each
 * outcome. The evaluator keeps no progress itself: the fixture supplies hooks that say whether a
 * reward can be granted, whether a code was used, and how to record it. What the hooks store lasts
 * for the whole test, so the order of the attempts matters. The last test checks on its own how
 * the backend files its codes.
 */
#include "skins/redemption/LocalRewardCodeBackend.h"
#include "skins/redemption/RewardCodeEvaluator.h"

#include <gmock/gmock.h>

#include <set>

namespace Tarnwick::Core::Redemption {
namespace {

using Skins::SkinReleaseAvailability;

/// Remembers what it was given, like the progress it stands in for.
class RewardCodeEvaluatorTest : public testing::Test {
protected:
    RewardCodeEvaluatorTest() {
        Codes.Register({.DisplayCode = "Moth-Light", .RewardTargetId = "moth", .RewardDisplayName = "Moth Zarn"});
        Codes.Register({.DisplayCode = "Later",
                        .RewardTargetId = "later",
                        .ReleaseAvailability = SkinReleaseAvailability::FutureMultiplayerUpdate});
        Codes.Register({.DisplayCode = "Ghost", .RewardTargetId = "ghost"});
    }

    // The hooks refuse the ghost reward, which stands for one that cannot be granted, and record a
    // redemption under the normalized code id, the same key that the check for used codes looks
    // up.
    RedeemResult Redeem(std::string_view typed) {
        return RewardCodeEvaluator::Redeem(
            typed, Codes,
            {.CanGrantReward = [](const RewardCodeDefinition& code) { return code.RewardTargetId != "ghost"; },
             .IsAlreadyRedeemed = [this](std::string_view codeId) { return Redeemed.contains(std::string(codeId)); },
             .GrantRewardAndPersist =
                 [this](const RewardCodeDefinition& code) { Redeemed.insert(code.NormalizedCodeId()); }});
    }

    LocalRewardCodeBackend Codes;
    std::set<std::string> Redeemed;
};

TEST_F(RewardCodeEvaluatorTest, EachOutcomeSaysWhatHappened) {
    struct Case {
        std::string_view Typed;
        RedeemStatus Status;
        std::string_view Message, Target;
    };
    // The order counts: the third case redeems the code that the fourth then finds used. Outer
    // spaces and case are ignored, but a space in place of the hyphen makes a different code.
    const Case cases[] = {
        {"   ", RedeemStatus::EmptyCode, "Please enter a reward code.", ""},
        {"Moth Light", RedeemStatus::InvalidCode, "Invalid code. Please check the code and try again.", ""},
        {" MOTH-LIGHT ", RedeemStatus::Success, "Code redeemed! Moth Zarn unlocked.", "moth"},
        {"moth-light", RedeemStatus::AlreadyRedeemed, "Code already redeemed — Moth Zarn is already unlocked.", "moth"},
        {"later", RedeemStatus::UnavailableInCurrentVersion, "This reward is not available in the current version.",
         "later"},
    };
    for (const auto& [typed, status, message, target] : cases) {
        const RedeemResult result = Redeem(typed);
        EXPECT_EQ(result.Status, status) << typed;
        EXPECT_EQ(result.Message, message);
        EXPECT_EQ(result.RewardTargetId, target);
        EXPECT_EQ(result.Succeeded(), status == RedeemStatus::Success);
    }
    // Of the five attempts, the successful one alone may leave a trace.
    EXPECT_THAT(Redeemed, testing::ElementsAre("moth-light"));
}

TEST_F(RewardCodeEvaluatorTest, ACodeForARewardThisBuildLacksIsNotUsedUp) {
    // The code exists and is released, but its reward cannot be granted. Nothing is recorded, so
    // the player can try the code again.
    EXPECT_EQ(Redeem("ghost").Status, RedeemStatus::UnavailableInCurrentVersion);
    EXPECT_THAT(Redeemed, testing::IsEmpty());

    // Now two reasons apply at once, used and unreleased, and the second must be the one reported.
    Redeemed.insert("later");
    EXPECT_EQ(Redeem("Later").Status, RedeemStatus::UnavailableInCurrentVersion) << "availability comes first";
}

TEST(LocalRewardCodeBackend, ALaterCodeReplacesOneThatDiffersOnlyInCase) {
    LocalRewardCodeBackend codes;
    codes.Register({.DisplayCode = "Glow", .RewardDisplayName = "First"});
    // Trimmed and in lower case, both codes have the key "glow", so the second takes the place of
    // the first.
    codes.Register({.DisplayCode = " GLOW", .RewardDisplayName = "Second"});
    // A code that is blank after trimming is not stored, which leaves one definition.
    codes.Register({.DisplayCode = " "});
    ASSERT_EQ(codes.RegisteredDefinitions().size(), 1U);
    EXPECT_EQ(codes.TryFindCode("glow ")->RewardDisplayName, "Second");
    EXPECT_FALSE(codes.TryFindCode(""));
}

} // namespace
} // namespace Tarnwick::Core::Redemption
