#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/Texture.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

int CountShown(std::span<Engine::SceneObject* const> objects) {
    int count = 0;
    for (const Engine::SceneObject* object : objects) {
        if (object->IsActive()) {
            count += 1 + CountShown(object->Children());
        }
    }
    return count;
}

/// What the arena has on show a few frames in, with or without drawing: the drawn one has had its frame that draws
/// ahead.
struct ArenaAfterItsFirstFrames {
    int ObjectsShown = 0;
    bool IsBossBarShown = false;
    bool IsBossBarUploaded = false;
    bool HasStage = false;
    std::vector<std::string> Problems;
};

ArenaAfterItsFirstFrames PlayFirstFrames(bool draws) {
    const Testing::LogCapture log;
    Testing::TestGame game({.Assets = Testing::AssetSource::Game, .Draws = draws, .Size = {640, 360}});
    game.LoadArena();
    game.RunFrames(4);
    const auto& bar = dynamic_cast<const Engine::UiImage&>(*game.GetContext().Ui.Screen().Find("BossBar"));
    return {.ObjectsShown = CountShown(game.GetScene().Roots()),
            .IsBossBarShown = bar.IsActive(),
            .IsBossBarUploaded = bar.GetSprite() && !bar.GetSprite().Picture->IsReadable(),
            .HasStage = game.GetScene().Find("Drawn ahead", Engine::Search::IncludeInactive) != nullptr,
            .Problems = log.Problems()};
}

TEST(ArenaDrawAheadSlow, TheBossBarAndThePooledEffectsAreDrawnOnceAndLeaveNothingOnShow) {
    const ArenaAfterItsFirstFrames drawn = PlayFirstFrames(true);
    const ArenaAfterItsFirstFrames headless = PlayFirstFrames(false);

    EXPECT_TRUE(drawn.IsBossBarUploaded) << "the bar's picture was drawn, and so uploaded";
    EXPECT_FALSE(headless.IsBossBarUploaded) << "nothing is drawn without a renderer";
    EXPECT_FALSE(drawn.IsBossBarShown) << "with no boss about";
    EXPECT_FALSE(drawn.HasStage);
    EXPECT_EQ(drawn.ObjectsShown, headless.ObjectsShown)
        << "every view, bar and effect that was put on show for it is put away";
    EXPECT_THAT(drawn.Problems, testing::IsEmpty());
}

} // namespace
} // namespace Tarnwick::Game
