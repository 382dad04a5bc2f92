#include "engine/assets/Image.h"
#include "game/arena/ArenaStage.h"
#include "player/skin/ZarnSkinBinding.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

constexpr Engine::Resolution Size{640, 360};
/// About two metres each way of the champion, whom the camera keeps in the middle.
constexpr int Reach = 80;

/// The champion in the middle of the arena, seen from the play camera half a second into a run. The same frames are
/// drawn whether Doom is ready or not, so the two pictures differ by its look alone.
Engine::Image Photograph(const char* skin, bool doomReady) {
    Testing::TestGame game{{.Assets = Testing::AssetSource::Game, .Draws = true, .Size = Size}};
    ArenaGameDirector& director = game.LoadArena();
    ArenaStage& stage = director.Stage();
    stage.Champion.SkinBinding().ApplySkinById(skin, {.BypassUnlockCheck = true});
    director.RestartRun();
    stage.Champion.TeleportToWorldPosition(ToWorld(Vec2{}));
    stage.CameraRig->SetLookAheadScale(0.0f);
    stage.CameraRig->SnapToTarget();
    if (doomReady) {
        stage.Champion.Logic().Doom().AddDoom(1.0f);
    }
    game.RunSeconds(0.5f);
    return game.Capture();
}

/// The share of the pixels around him that differ clearly between the two pictures.
float ChangedShare(const Engine::Image& resting, const Engine::Image& ready) {
    const int middleX = resting.Width / 2;
    const int middleY = resting.Height / 2;
    int changed = 0;
    int all = 0;
    for (int y = middleY - Reach; y < middleY + Reach; ++y) {
        for (int x = middleX - Reach; x < middleX + Reach; ++x) {
            const Color a = resting.Pixel(x, y);
            const Color b = ready.Pixel(x, y);
            const float difference = std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
            changed += difference > 0.25f ? 1 : 0;
            ++all;
        }
    }
    return static_cast<float>(changed) / static_cast<float>(all);
}

class DoomReadyLookSlow : public testing::TestWithParam<const char*> {};

// A player must see at a glance that Doom is ready. A faint look, a thin stroke around him and a few sparks, changes
// well under a fiftieth of the ground about him; a look that reads changes several times that.
TEST_P(DoomReadyLookSlow, StandsOutFromThePlayCamera) {
    EXPECT_GT(ChangedShare(Photograph(GetParam(), false), Photograph(GetParam(), true)), 0.04f);
}

INSTANTIATE_TEST_SUITE_P(EverySkin, DoomReadyLookSlow,
                         testing::Values("zarn_classic", "zarn_solvarren", "zarn_halcyra", "zarn_noctaris",
                                         "zarn_jubbleton_party"));

} // namespace
} // namespace Tarnwick::Game
