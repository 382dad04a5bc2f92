#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSystem.h"
#include "player/ChampionServicesFixture.h"
#include "ui/gallery/SkinsGalleryUI.h"

#include <gtest/gtest.h>

namespace Tarnwick::UI {
namespace {

using Engine::GamepadButton;
using Engine::Key;

class SkinsGallery : public testing::Test, protected Testing::ChampionServicesFixture {
protected:
    SkinsGallery() : ChampionServicesFixture({.Assets = Testing::AssetSource::Game}) {}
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
    EXPECT_EQ(TimesClosed, 2);
}

} // namespace
} // namespace Tarnwick::UI
