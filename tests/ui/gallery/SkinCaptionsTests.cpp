/*
 * Pins the texts a gallery card shows for a skin: its status picks the badge, button and progress
 * line, and its unlock rule words the requirement.
 */
#include "ui/gallery/SkinCaptions.h"

#include <gmock/gmock.h>

namespace Tarnwick::UI {
namespace {

using namespace Core::Skins;
using enum SkinAccessStatus;

TEST(SkinCaptions, SayWhatEachStatusAllows) {
    struct Case {
        SkinAccessStatus Status;
        const char* Card;
        const char* Button;
        const char* Progress;
        bool Owned;
    };
    for (const Case& test :
         {Case{Equipped, "EQUIPPED", "EQUIPPED", "", true}, Case{Unlocked, "UNLOCKED", "EQUIP", "", true},
          Case{LockedMilestone, "25 WAVES", "LOCKED", "3 so far", false},
          Case{LockedRedeemCode, "SPECIAL CODE", "LOCKED", "Open SETTINGS  →  REDEEM", false},
          Case{UnavailableFutureMultiplayer, "MULTIPLAYER", "UNAVAILABLE", "Not playable in version 1.0", false}}) {
        // Each status is handed the same progress text, but only LockedMilestone shows it; the two
        // owned ones blank it and the other two put a line of their own there.
        const SkinCaptions captions = SkinCaptions::Of({}, test.Status, "3 so far");
        EXPECT_EQ(captions.CardBadge.Text, test.Card);
        EXPECT_EQ(captions.EquipLabel, test.Button);
        EXPECT_EQ(captions.Progress, test.Progress);
        EXPECT_EQ(captions.IsOwned, test.Owned);
        EXPECT_EQ(captions.CanEquip, test.Status == Unlocked);
    }
}

TEST(SkinCaptions, FollowTheSkinsOwnWayOfUnlocking) {
    // A hint of one space counts as none, so the sentence is built from the threshold of 12; the
    // hint set next has words and is used as it stands.
    CharacterSkinDefinitionSO skin{
        .Unlock = {.Mode = SkinUnlockMode::GameplayMilestone, .RequiredThreshold = 12, .DisplayHint = " "}};
    EXPECT_EQ(SkinCaptions::Of(skin, LockedMilestone, "").Requirement, "Clear 12 waves in a single run");

    skin.Unlock = {.Mode = SkinUnlockMode::RedeemCode, .DisplayHint = "Ask at the fair"};
    const SkinCaptions captions = SkinCaptions::Of(skin, LockedRedeemCode, "");
    EXPECT_EQ(captions.Requirement, "Ask at the fair");
    EXPECT_THAT(std::string(captions.Flavor), testing::StartsWith("Reluctant anniversary party"));
}

} // namespace
} // namespace Tarnwick::UI
