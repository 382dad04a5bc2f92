/*
 * Runs the skin showcase and checks that it photographs five skins in three views, reports on each
 * and lets their assets go. While the harness runs, a callback measures where the camera looks,
 * because the finished stills alone could not tell whether the companion's close view is aimed at
 * the hound. Afterwards the files, the report and the mounted skin are compared with what is
 * expected. The report covers two rounds of switching between the skins, and the figures of the
 * second have to match those of the first. A shorter test without pictures covers the default
 * freeze time.
 */
#include "benchmark/TestHarness.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "game/arena/ArenaGameDirector.h"
#include "game/arena/ArenaStage.h"
#include "player/skin/ZarnSkinBinding.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "skin_showcase_report.json";
constexpr std::string_view Skins[] = {
    "zarn_classic", "zarn_solvarren", "zarn_halcyra", "zarn_noctaris", "zarn_jubbleton_party",
};
// Only used to build file names, which are sorted before the comparison, so the order here does
// not matter.
constexpr std::string_view Views[] = {"FrontClose", "FullMoba", "ShadowClose"};

std::vector<std::string> Keys(const Json& record) {
    std::vector<std::string> keys;
    for (const Json::Member& member : record.Members()) {
        keys.push_back(member.Name);
    }
    return keys;
}

// Asks the champion in the scene, not the report, so it needs the arena to be loaded and built.
std::string_view Mounted(TestHarness& game) {
    return game.GetScene().FindComponent<ArenaGameDirector>()->Stage().Champion.SkinBinding().MountedSkinId();
}

/// How far from the middle of the champion's hound the camera looks, when it looks from behind him at its height, as
/// the view of the companion does; none otherwise.
std::optional<float> CompanionViewMiss(TestHarness& game) {
    // The camera stores no target, only a place and a direction. Going this far along its forward
    // direction gives back the point it was aimed at, provided it really stands at this distance.
    constexpr float ViewDistance = 3.55f;
    const Engine::Camera* camera = game.GetContext().Render.MainCamera();
    const auto* director = game.GetScene().FindComponent<ArenaGameDirector>();
    // The callback also runs in frames before the arena is there or built, when there is no stage
    // to ask yet.
    if (camera == nullptr || director == nullptr || !director->IsBuilt()) {
        return std::nullopt;
    }
    const Vec2 from = ToGround(camera->GetTransform().Forward());
    // Already of length 1, as a sine and cosine of the same angle are: about 0.37 and -0.93 here.
    const Vec2 behind{std::sin(Radians(158.0f)), std::cos(Radians(158.0f))};
    Engine::SceneObject& champion = director->Stage().Champion.Object();
    const Engine::SceneObject* chest = champion.FindDescendant("Shadow_Root_Ground");
    const Engine::SceneObject* rump = champion.FindDescendant("Shadow_Body4_Ground");
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.9999 lets
    // the camera stray by about 0.8 degrees. Any other view falls out here and is not measured.
    if (chest == nullptr || rump == nullptr || Dot(Normalize(from), behind) < 0.9999f) {
        return std::nullopt;
    }
    const Vec3 focus = camera->GetTransform().Position() + camera->GetTransform().Forward() * ViewDistance;
    // The hound's middle is taken halfway between chest and rump. Both points are flattened to the
    // ground, so a difference in height does not count as a miss.
    const Vec2 hound = (ToGround(chest->GetTransform().Position()) + ToGround(rump->GetTransform().Position())) * 0.5f;
    return Distance(ToGround(focus), hound);
}

TEST(SkinShowcaseSlow, PhotographsEverySkinAndLetsTheirAssetsGo) {
    TestHarness game;
    // Frames in which the camera holds the view of the companion and looks right at it.
    int companionFrames = 0;
    ASSERT_EQ(game.RunHarness({"-quarnZarnSkinShowcase", "-quarnQaFreezeTime=3"},
                              [&] {
                                  const std::optional<float> miss = CompanionViewMiss(game);
                                  // An empty result means another view or no arena yet and adds
                                  // nothing. A miss counts as a hit below 0.05 units.
                                  companionFrames += miss && *miss < 0.05f ? 1 : 0;
                              }),
              0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // The companion lies at his heel, and its close view of each skin is of the hound, not of the ground straight
    // behind him.
    EXPECT_GE(companionFrames, static_cast<int>(std::size(Skins)));

    std::vector<std::string> expected{std::string(ReportFile)};
    for (const std::string_view skin : Skins) {
        for (const std::string_view view : Views) {
            expected.push_back(fmt::format("stills/{}_{}.png", skin, view));
        }
    }
    // Five skins in three views and the report make 16 names, sorted to be compared with the
    // folder's listing.
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    for (const std::string& file : expected) {
        EXPECT_TRUE(file == ReportFile || Testing::ShowsAScene(game.Still(file))) << file;
    }
    // The same view of two skins has to differ; otherwise the skin would have changed in the
    // report but not in the picture.
    EXPECT_NE(game.Still("stills/zarn_classic_FullMoba.png").Pixels,
              game.Still("stills/zarn_jubbleton_party_FullMoba.png").Pixels);

    const Json report = game.Report(ReportFile);
    EXPECT_THAT(Keys(report),
                ElementsAre("stageTag", "freezeTimeSec", "width", "height", "vantrelBatcherEnabled", "skins",
                            "switchCycles", "finalLoadedLazyVisuals", "finalTrackedNormalRenderers",
                            "finalCachedNormalMeshes", "finalManagedBytes", "finalVorgeAllocatedBytes"));
    EXPECT_EQ(report["stageTag"].String(), "test");
    EXPECT_EQ(report["freezeTimeSec"].Number(), 3.0);
    EXPECT_EQ(report["width"].Integer(), 640);

    const auto entries = report["skins"].Items();
    ASSERT_EQ(entries.size(), std::size(Skins));
    EXPECT_THAT(Keys(entries[0]),
                ElementsAre("skinId", "appliedOk", "mountedSkinId", "submeshCount", "unknownSubmeshes",
                            "animationClipCount", "missingCriticalClips", "toonInkingTagged", "loadedLazyVisuals",
                            "trackedNormalRenderers", "managedBytes", "vorgeAllocatedBytes"));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Json& entry = entries[index];
        SCOPED_TRACE(Skins[index]);
        EXPECT_EQ(entry["skinId"].String(), Skins[index]);
        EXPECT_EQ(entry["appliedOk"].Bool(), true);
        // The id asked for and the one the champion really wears are separate fields, so a switch
        // that quietly left the old skin on shows up here.
        EXPECT_EQ(entry["mountedSkinId"].String(), Skins[index]);
        // A lower bound, as are the clips below: the skins' models may differ in their number of
        // parts, but none may be unknown.
        EXPECT_GE(entry["submeshCount"].Integer(), 5);
        EXPECT_EQ(entry["unknownSubmeshes"].Integer(), 0);
        EXPECT_GE(entry["animationClipCount"].Integer(), 25);
        EXPECT_EQ(entry["missingCriticalClips"].Integer(), 0);
        EXPECT_EQ(entry["toonInkingTagged"].Bool(), true);
        // The baseline's profiles are its own; every other skin loads one model lazily, and the last goes with it.
        EXPECT_EQ(entry["loadedLazyVisuals"].Integer(), index == 0 ? 0 : 1);
    }

    const auto cycles = report["switchCycles"].Items();
    ASSERT_EQ(cycles.size(), 10U);
    EXPECT_EQ(cycles[4]["skinId"].String(), "zarn_classic");
    EXPECT_EQ(cycles[9]["skinId"].String(), "zarn_classic");
    // Pairs each sample of the first round with the one five places on, which must be the same
    // skin in the second.
    for (std::size_t index = 0; index < 5; ++index) {
        const Json& first = cycles[index];
        const Json& second = cycles[index + 5];
        SCOPED_TRACE(index);
        EXPECT_EQ(first["cycle"].Integer(), 1);
        EXPECT_EQ(second["cycle"].Integer(), 2);
        EXPECT_EQ(first["skinId"].String(), second["skinId"].String());
        // The round ends on the baseline at index 4, which needs no lazily loaded model; the four
        // before it hold one each.
        EXPECT_EQ(first["loadedLazyVisuals"].Integer(), index == 4 ? 0 : 1);
        // Nothing piles up from one round to the next.
        for (const char* count : {"loadedLazyVisuals", "trackedNormalRenderers", "cachedNormalMeshes"}) {
            EXPECT_EQ(first[count].Integer(), second[count].Integer()) << count;
        }
    }
    EXPECT_EQ(report["finalLoadedLazyVisuals"].Integer(), 0);
    // The cache may keep meshes at the end, but no more and no fewer than after the last switch.
    EXPECT_EQ(report["finalCachedNormalMeshes"].Integer(), cycles[9]["cachedNormalMeshes"].Integer());
    // The champion must be left in the baseline, whatever skins were shown on him.
    EXPECT_EQ(Mounted(game), "zarn_classic");
    EXPECT_TRUE(game.HasLogged("[Step3SkinShowcase] COMPLETE -> "));
}

// Without the freeze option the showcase still freezes, at 12 seconds. With no pictures taken the
// report is the one file, yet the skins and both rounds of switching are gone through in full.
TEST(SkinShowcase, FreezesAtTwelveSecondsUnlessTold) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_EQ(game.RunHarness({"-quarnZarnSkinShowcase"}), 0);
    EXPECT_THAT(game.Files(), ElementsAre(ReportFile));
    const Json report = game.Report(ReportFile);
    EXPECT_EQ(report["freezeTimeSec"].Number(), 12.0);
    EXPECT_EQ(report["skins"].Items().size(), std::size(Skins));
    EXPECT_EQ(report["switchCycles"].Items().size(), 10U);
    // The freeze may not outlast the run, even when it came from the default.
    EXPECT_EQ(game.GetTime().TimeScale(), 1.0f);
}

} // namespace
} // namespace Tarnwick::Game
