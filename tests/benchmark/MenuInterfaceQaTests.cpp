/*
 * Runs the harness with the -quarnZarnStep6UiQa option and judges the pass by its exit code, its
 * files, its JSON report and its log. The first test seeds redeemed progress and a leftover
 * session file, then checks that the pass works on separate progress and gives the player's
 * progress and mouse back. The second swaps in menu scenes that cannot work and expects a failure
 * that leaves no files. The third leaves batch mode and samples the display size during the run
 * through a callback handed to RunHarness.
 */
#include "base/Files.h"
#include "benchmark/TestHarness.h"
#include "engine/assets/Template.h"
#include "engine/platform/Display.h"
#include "game/SceneNames.h"
#include "game/menu/MainMenuController.h"
#include "ui/gallery/SkinsGalleryUI.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "step6_ui_qa_report.json";
constexpr std::string_view IsolatedFile = "_isolated_step6_uiqa_skins.json";

// Finds the code by the skin it rewards, so the tests need not spell it out. Without a match it
// records a failure with ADD_FAILURE, because the fatal ASSERT macros cannot be used in a function
// that returns a value, and hands back an empty string.
std::string ShippedCode(Persistence::SkinProgressionRuntime& progression) {
    for (const auto& [normalized, definition] : progression.DefaultCodeBackend().RegisteredDefinitions()) {
        if (definition.RewardTargetId == "zarn_jubbleton_party") {
            return definition.DisplayCode;
        }
    }
    ADD_FAILURE() << "no code for the party skin";
    return {};
}

TEST(MenuInterfaceQaSlow, ChecksTheMenuOnProgressOfItsOwnAndLeavesThePlayersAlone) {
    TestHarness game;
    Persistence::SkinProgressionRuntime& progression = game.Services().SkinProgression;
    const std::string code = ShippedCode(progression);
    // The player has redeemed the code already, and an earlier pass that was cut short left its file with it too.
    ASSERT_TRUE(progression.RedeemCode(code).Succeeded());
    const std::filesystem::path leftOver = game.OutputFolder() / IsolatedFile;
    // The harness has not run yet, so the folder for the session file is made first. An existing
    // folder is no error here.
    std::filesystem::create_directories(game.OutputFolder());
    progression.BeginIsolatedTestSession(leftOver, false);
    // Redeeming the same code succeeds a second time because the session works on progress apart
    // from the player's, where the code is still unused.
    ASSERT_TRUE(progression.RedeemCode(code).Succeeded());
    progression.EndIsolatedTestSession();
    // Ending a session by hand leaves its file behind. Without this check, the later one that the
    // file is gone could pass with nothing ever having been there.
    ASSERT_TRUE(std::filesystem::exists(leftOver));
    // Copied by value after the session has ended, so it holds the player's own codes and cannot
    // change along with the live data.
    const std::vector<std::string> playersCodes = progression.Data().RedeemedCodeIds;

    // The engine parks the pointer in the middle of the screen until a mouse moves; the pass keeps it off its stills.
    ASSERT_TRUE(game.GetContext().Input.HasMouse());
    ASSERT_EQ(game.RunHarness({"-quarnZarnStep6UiQa"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // More frames run before the mouse is looked at again, so the check sees the input state as it
    // settles after the pass.
    game.RunFrames();
    EXPECT_TRUE(game.GetContext().Input.HasMouse()) << "the mouse is given back";
    EXPECT_FALSE(std::filesystem::exists(leftOver));
    EXPECT_FALSE(progression.IsInIsolatedTestSession());
    EXPECT_EQ(progression.Data().RedeemedCodeIds, playersCodes);
    EXPECT_EQ(progression.Data().SelectedZarnSkinId, "zarn_classic");
    // The pass reports a successful redeem below, yet the code's text must not turn up in the log.
    EXPECT_FALSE(game.HasLogged(code));

    // The number prefixes keep these in name order, which is the order Files() is compared in. The
    // report's name starts with a letter and therefore sorts behind them when it is appended.
    const std::vector<std::string> stills{"01_main_menu_with_skins_row.png",
                                          "02_skins_classic_equipped.png",
                                          "03_skins_halcyra_locked_25waves.png",
                                          "04_skins_jubbleton_party_locked_code.png",
                                          "05_skins_solvarren_future_mp.png",
                                          "06_skins_noctaris_future_mp.png",
                                          "07_options_redeem_tab.png",
                                          "08_skins_jubbleton_party_unlocked_equipped.png",
                                          "09_hud_level_1.png",
                                          "10_hud_level_15.png"};
    std::vector<std::string> files = stills;
    files.emplace_back(ReportFile);
    ASSERT_EQ(game.Files(), files);
    for (const std::string& still : stills) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(still))) << still;
    }
    // Indexes 8 and 9 are the HUD at level 1 and at level 15. Equal pixels would mean that the
    // change of level did not show on screen.
    EXPECT_NE(game.Still(stills[8]).Pixels, game.Still(stills[9]).Pixels);

    const Json report = game.Report(ReportFile);
    EXPECT_EQ(report["passed"].Bool(), true);
    EXPECT_EQ(report["cardCount"].Integer(), 5);
    for (const char* check : {"mainMenuHiddenWhenSkinsOpen", "showcaseSuspendedWhenSkinsOpen",
                              "lockedEquipBlockedForAllFour", "redeemSuccess", "jubbletonEquippedAfterRedeem"}) {
        EXPECT_EQ(report[check].Bool(), true) << check;
    }
    // The count of 0 fits fresh progress, and the 25 agrees with the name of the third still.
    EXPECT_EQ(report["halcyraProgress"].String(), "Progress: 0/25 waves this run");
    EXPECT_EQ(report["capturedFiles"].Items().size(), 10U);
    EXPECT_TRUE(game.HasLogged("[Step6UiQa] COMPLETE passed=True shots=10 lazy=(0,0,0)"));
}

// Runs the pass on two scenes, one without any object and one whose menu is inactive. Both must
// end in exit code 1 with the same two problems, so a controller that exists but has not started
// counts as not found.
TEST(MenuInterfaceQa, FailsWithoutAWorkingMenuAndStillClearsUpItsProgress) {
    // A menu whose object is switched off never starts, and so never builds its screens.
    const Engine::Template idleMenu{
        .Name = "Menu", .Active = false, .Components = {Json::Object{{"Type", "MainMenuController"}}}};
    for (const auto& [name, objects] : {std::pair{"no menu", std::vector<Engine::Template>{}},
                                        std::pair{"a menu without its screens", std::vector{idleMenu}}}) {
        TestHarness game(TestHarness::Pictures::None, Testing::AssetSource::Scratch);
        // Stored under the main menu's own scene name, so that the pass loads this scene when it
        // asks for the menu. It has to be in place before RunHarness.
        game.GetAssets().Put(std::string("Scenes/") + MainMenuScene,
                             std::make_shared<Engine::SceneFile>(Engine::SceneFile{objects}));
        EXPECT_EQ(game.RunHarness({"-quarnZarnStep6UiQa"}), 1) << name;
        // ElementsAre fixes the number and the order of the problems as well as their text, so a
        // third message would fail the test too.
        EXPECT_THAT(game.Problems(), ElementsAre("[Step6UiQa] MainMenuController not found.",
                                                 HasSubstr("MainMenuController not found — aborting")))
            << name;
        EXPECT_THAT(game.Files(), IsEmpty()) << name;
        EXPECT_FALSE(game.Services().SkinProgression.IsInIsolatedTestSession()) << name;
    }
}

TEST(MenuInterfaceQa, AsksForItsWindowAgainAfterEachSceneHasAppliedThePlayersDisplay) {
    TestHarness game(TestHarness::Pictures::None);
    // In a window of its own, the menu and the arena apply the player's display settings as they start, and the
    // settings screen as it closes: here the whole screen, which is 640 x 480.
    game.Platform().IsBatch = false;
    // Differs from the 640 x 480 of the player's display in both directions, so a size that was
    // not asked for again shows up in the samples.
    const Engine::Resolution asked{800, 600};
    // Collects a size from every call that finds the gallery open. It is checked for being
    // non-empty as well, since Each accepts an empty list.
    std::vector<Engine::Resolution> gallerySizes;
    Engine::Resolution lastArenaSize{};
    const auto watch = [&] {
        const Engine::Resolution size = game.GetContext().Display.Size();
        if (game.GetScene().Name() == ArenaScene) {
            // Overwritten on every call in the arena, so just the final size counts. Earlier calls
            // may still see the size that the arena's start applied.
            lastArenaSize = size;
            return;
        }
        const auto* menu = game.GetScene().FindComponent<MainMenuController>();
        // The order of these conditions matters. The menu is missing in other scenes, and its
        // screens are built when it starts, so SkinsGalleryUi() may be asked for only after the
        // first two hold.
        if (menu != nullptr && menu->HasStarted() && menu->SkinsGalleryUi().IsOpen()) {
            gallerySizes.push_back(size);
        }
    };
    ASSERT_EQ(game.RunHarness({"-quarnZarnStep6UiQa", "-quarnWidth=800", "-quarnHeight=600"}, watch), 0);
    // The gallery is open before and after a visit to the settings screen.
    EXPECT_THAT(gallerySizes, AllOf(Not(IsEmpty()), Each(asked)));
    EXPECT_EQ(lastArenaSize, asked);
    EXPECT_EQ(game.GetContext().Display.Mode(), Engine::WindowMode::Windowed);
    EXPECT_TRUE(game.HasLogged("[Step6UiQa] COMPLETE"));
}

} // namespace
} // namespace Tarnwick::Game
