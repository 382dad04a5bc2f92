/*
 * Drives the skin gallery in a live scene with simulated keys, pad buttons and direct calls, and
 * checks focus, closing, the preview's turntable and the actor it dresses. Input is queued on the
 * feed and takes effect when frames run. Focus steps through five cards and wraps around. The
 * stage turns its turntable over many frames, so the yaw is read only after time has been run.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSystem.h"
#include "engine/scene/SceneObject.h"
#include "player/ChampionServicesFixture.h"
#include "player/skin/ZarnSkinBinding.h"
#include "ui/gallery/SkinsGalleryStage.h"
#include "ui/gallery/SkinsGalleryUI.h"

#include <gtest/gtest.h>

namespace Tarnwick::UI {
namespace {

using Engine::GamepadButton;
using Engine::Key;

class SkinsGallery : public testing::Test, protected Testing::ChampionServicesFixture {
protected:
    SkinsGallery() : ChampionServicesFixture({.Assets = Testing::AssetSource::Game}) {}
    // The gallery was built with Ui and holds a callback into this fixture, so the scene is
    // emptied here, before those members are destroyed.
    ~SkinsGallery() override { Game.GetScene().Clear(); }

    /// Both devices within one frame.
    void Press(std::initializer_list<Key> keys, std::initializer_list<GamepadButton> buttons) {
        for (const Key key : keys) {
            Game.Feed().Tap(key);
        }
        for (const GamepadButton button : buttons) {
            Game.Feed().Tap(button);
        }
        Game.RunFrames();
    }

    Core::UiPlatformProfile Profile{false};
    UiTheme Theme{Game.GetAssets()};
    UiFactory Ui{Theme, Profile, &Audio};
    UiNode& Root = UiFactory::CreateRootCanvas(Game.GetScene(), "Canvas").Root();
    int TimesClosed = 0;
    SkinsGalleryUI& Gallery = Root.Add<SkinsGalleryUI>(
        "SkinsGallery", Place::Fill(), Ui, Game.GetScene().CreateObject("Menu"), Services, [this] { ++TimesClosed; });
};

TEST_F(SkinsGallery, ReadsTheKeyboardBeforeTheGamepadInEachFrame) {
    Gallery.Open();
    Game.RunFrames();
    ASSERT_EQ(Gallery.CardCount(), 5);
    ASSERT_EQ(Gallery.FocusedSkinIndex(), 0);

    // Each device moves the focus once: 0 to 1 by the key, then 1 to 2 by the pad.
    Press({Key::RightArrow}, {GamepadButton::DpadRight});
    EXPECT_EQ(Gallery.FocusedSkinIndex(), 2);
    Press({Key::A}, {GamepadButton::LeftShoulder});
    EXPECT_EQ(Gallery.FocusedSkinIndex(), 0);
    Press({Key::LeftArrow}, {});
    EXPECT_EQ(Gallery.FocusedSkinIndex(), 4) << "browsing wraps around";

    Press({Key::D}, {GamepadButton::East});
    EXPECT_EQ(Gallery.FocusedSkinIndex(), 0) << "the keyboard browses before the gamepad closes";
    EXPECT_FALSE(Gallery.IsOpen());

    Gallery.Open();
    Game.RunFrames();
    Press({Key::Escape, Key::RightArrow}, {GamepadButton::DpadRight});
    EXPECT_EQ(Gallery.FocusedSkinIndex(), 0) << "Escape closes before any browsing";
    EXPECT_FALSE(Gallery.IsOpen());
    // One close came from the pad's East button and one from Escape.
    EXPECT_EQ(TimesClosed, 2);
}

TEST_F(SkinsGallery, TheTurntableEasesBackToRest) {
    Gallery.Open();
    Game.RunFrames();
    const Engine::Transform& turntable = Game.GetScene().Find("ZarnTurntable")->GetTransform();
    // Repeat folds the angle into 0 to 360, so a heading of 198 degrees can't read as -162.
    const auto yaw = [&turntable] { return Repeat(YawOf(ToGround(turntable.Forward())), 360.0f); };

    // Rest is at 198 degrees, so a delta of -60 settles at 138.
    Gallery.Stage().AddYawDelta(-60.0f);
    Game.RunSeconds(1.0f);
    ASSERT_NEAR(yaw(), 138.0f, 0.01f);
    Gallery.Stage().ResetCameraYaw();
    Game.RunFrames();
    EXPECT_LT(yaw(), 150.0f) << "it turns back rather than jumping";
    Game.RunSeconds(1.0f);
    EXPECT_NEAR(yaw(), 198.0f, 0.01f);
}

TEST_F(SkinsGallery, LendsThePreviewActorsBinding) {
    Gallery.Open();
    ASSERT_TRUE(Gallery.FocusSkinById("zarn_halcyra"));
    const Player::ZarnSkinBinding& binding = Gallery.Stage().PreviewBinding();
    EXPECT_EQ(&binding.Object(), Game.GetScene().Find("ZarnGalleryPreviewActor"));
    // No frame has run since the focus moved: the skin is mounted within the call.
    EXPECT_EQ(binding.MountedSkinId(), "zarn_halcyra");
}

} // namespace
} // namespace Tarnwick::UI
