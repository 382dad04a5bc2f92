/*
 * Runs the interface showcase twice, once whole and once for a single named shot, and checks the
 * record it writes against the stills on disk. The whole pass is also watched while it plays,
 * because a pose held for one still need not last until the run returns. A single shot gives its
 * name to the still and to the record, takes no fight figures and logs no completion. Both runs
 * must leave the interface mode without an override.
 */
#include "benchmark/ClipPosing.h"
#include "benchmark/TestHarness.h"
#include "game/arena/ArenaGameDirector.h"
#include "game/arena/ArenaStage.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Testing::TestHarness;

// In the order the stills are taken, which is not name order: the E1 still falls between A2 and
// A3. The record's list is compared with it as it stands.
constexpr std::string_view FullPassStills[] = {
    "stills/A1_Hud_MidLane_Normal.png",
    "stills/A2_Hud_ActiveCombat_Boss.png",
    "stills/E1_Resp_2560x1600_Desktop.png",
    "stills/A3_Hud_ZarnMoving_Jungle.png",
    "stills/A4_Hud_ZarnInBrush.png",
    "stills/B1_Hp_NormalFull.png",
    "stills/B2_Hp_DamageLoss.png",
    "stills/B3_Hp_HealingRecovery.png",
    "stills/B4_Hp_ShieldAndDoomReady.png",
    "stills/C1_Minimap_MidLane_FowAndMobs.png",
    "stills/C2_Minimap_BaronObjective_Night.png",
    "stills/C3_Minimap_BlueFountain_Sanctuary.png",
    "stills/D1_XRay_ZarnPartialOccluded.png",
    "stills/D2_XRay_ZarnFullOccluded_Turret.png",
    "stills/D3_XRay_ZarnFullOccluded_CliffTrees.png",
    "stills/D3b_XRay_CliffAndTrees_Occluded.png",
    "stills/D4_XRay_ZarnInBrush.png",
    "stills/D5_XRay_ForbiddenEnemyHidden_FoWAndBrush.png",
};

std::vector<std::string> Listed(const Json& list) {
    std::vector<std::string> items;
    for (const Json& item : list.Items()) {
        items.emplace_back(item.String().value_or(""));
    }
    return items;
}

/// Whether the champion is being held in that clip, standing near that point.
bool IsPosedAt(TestHarness& game, std::string_view clip, Vec2 point) {
    const auto* director = game.GetScene().FindComponent<ArenaGameDirector>();
    // The question may come before the arena is built, and that counts as not posed.
    if (director == nullptr || !director->IsBuilt()) {
        return false;
    }
    const Player::ZarnCombatController& champion = director->Stage().Champion;
    const Engine::AnimationPlayer* clips = ClipsOf(champion.Object());
    const Engine::ClipState* state = clips != nullptr ? clips->FindState(clip) : nullptr;
    // The clip must be switched on and have weight, so one that is merely present does not count.
    // Distance is taken on the ground, so height plays no part.
    return state != nullptr && state->Enabled && state->Weight > 0.0f &&
           Distance(ToGround(champion.GetTransform().Position()), point) < 0.5f;
}

TEST(InterfaceShowcaseSlow, PhotographsEverySituationInOrderAndMeasuresTheFight) {
    TestHarness game;
    bool ranInTheJungle = false;
    ASSERT_EQ(game.RunHarness({"-quarnPhase7cShowcase"},
                              [&] {
                                  // Once seen, the pose stays seen: the flag comes first in the
                                  // condition, so IsPosedAt() is not called again after a success.
                                  ranInTheJungle = ranInTheJungle || IsPosedAt(game, "Run_Base", {-19.5f, 16.5f});
                              }),
              0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_TRUE(ranInTheJungle);

    const Json record = game.Report("phase7c_showcase_meta.json");
    EXPECT_THAT(Listed(record["capturedFiles"]), ElementsAreArray(FullPassStills));
    EXPECT_EQ(record["totalStillsCaptured"].Integer(), 18);
    EXPECT_EQ(record["stageTag"].String(), "test");
    EXPECT_EQ(record["screenWidth"].Integer(), 640);
    EXPECT_EQ(record["mobileLayout"].Bool(), false);
    for (const char* figure : {"hudCombatDrawCalls", "hudCombatSetPassCalls", "hudCombatTriangles"}) {
        EXPECT_GT(record[figure].Number(), 0.0) << figure;
    }
    EXPECT_EQ(record["forbiddenHiddenEnemyRenderersVisible"].Integer(), 0);
    EXPECT_TRUE(game.HasLogged("[Phase7C] Showcase COMPLETE 'test': 18 stills"));

    for (const std::string_view still : FullPassStills) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(still))) << still;
    }
    // A2 and E1 must match pixel for pixel. B1 and B2 must not, or the lost health would not show.
    EXPECT_EQ(game.Still(FullPassStills[1]).Pixels, game.Still(FullPassStills[2]).Pixels);
    EXPECT_NE(game.Still(FullPassStills[5]).Pixels, game.Still(FullPassStills[6]).Pixels);
    EXPECT_FALSE(game.Services().UiProfile.ModeOverride());
}

TEST(InterfaceShowcaseSlow, TakesOneShotUnderItsNameInsideTheOutputFolder) {
    TestHarness game;
    // The name holds a step to the parent folder and both kinds of slash. Each slash becomes an
    // underscore and the dots stay, which gives the plain file name .._up_busy.
    ASSERT_EQ(
        game.RunHarness({"-quarnPhase7cShowcase", "-quarnPhase7cMobileLayout", "-quarnPhase7cSingleShot=../up\\busy"}),
        0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    ASSERT_THAT(game.Files(), ElementsAre("phase7c_meta_.._up_busy.json", "stills/.._up_busy.png"));
    // With its slashes kept, the name could have led out of the output folder to a sibling called
    // up.
    EXPECT_FALSE(std::filesystem::exists(game.ScratchFolder() / "up"));
    EXPECT_TRUE(Testing::ShowsAScene(game.Still("stills/.._up_busy.png")));

    const Json record = game.Report("phase7c_meta_.._up_busy.json");
    EXPECT_THAT(Listed(record["capturedFiles"]), ElementsAre("stills/.._up_busy.png"));
    EXPECT_EQ(record["totalStillsCaptured"].Integer(), 1);
    EXPECT_EQ(record["mobileLayout"].Bool(), true);
    // The fight is not staged for a single shot, so its counters stay at zero.
    EXPECT_EQ(record["hudCombatDrawCalls"].Number(), 0.0);
    EXPECT_FALSE(game.HasLogged("COMPLETE"));
    EXPECT_FALSE(game.Services().UiProfile.ModeOverride());
}

} // namespace
} // namespace Tarnwick::Game
