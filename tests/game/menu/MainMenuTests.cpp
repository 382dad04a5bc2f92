/*
 * Drives the menu scene with simulated keys, gamepad buttons and pointer, then checks what is
 * focused, open, shown or mounted. The fixture is both the test and the game it plays, so each
 * test starts from a fresh game and calls the helpers on itself. Input comes first, frames follow,
 * and the expectations read the state these leave. Some tests look behind the menu at the staged
 * fight and at the skins gallery, which suspends that fight while it is open.
 */
#include "audio/SkinAudioBinding.h"
#include "engine/canvas/UiSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "game/menu/MenuCombatShowcase.h"
#include "game/menu/ShowcaseStage.h"
#include "player/recall/ZarnRecallController.h"
#include "player/skin/ZarnSkinBinding.h"
#include "support/Matchers.h"
#include "support/TestGame.h"
#include "ui/gallery/SkinsGalleryStage.h"
#include "ui/gallery/SkinsGalleryUI.h"
#include "ui/settings/SettingsUI.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using Engine::GamepadButton;
using Engine::Key;

constexpr const char* PartySkin = "zarn_jubbleton_party";

class MainMenuSlow : public testing::Test, public Testing::TestGame {
protected:
    // Runs after each test, so a missing path under UI/ or Skins/ fails the test that asked for
    // it. Other missing paths are let through.
    void TearDown() override {
        EXPECT_THAT(GetAssets().MissingPaths(),
                    testing::Not(testing::Contains(testing::ContainsRegex("^(UI|Skins)/"))));
    }

    Engine::UiNode* Node(std::string_view name) const { return GetContext().Ui.Screen().Find(name); }
    // The node must exist. The click goes to a point on the screen, not to the node itself, so a
    // layer on top can take it.
    void ClickOn(std::string_view name) { Click(Node(name)->ScreenRect().Center()); }
    bool Shows(std::string_view wording) const {
        return Testing::FindShownText(GetContext().Ui.Screen(), wording) != nullptr;
    }
    std::string Focused() const {
        const Engine::UiControl* control = GetContext().Ui.Focus().Current();
        return control != nullptr ? control->Name() : "";
    }
    bool IsSplashUp() const { return Node("PellimoreSplashCanvas") != nullptr; }
    bool ReachesArena() {
        return RunUntil([this] { return GetScene().Name() == ArenaScene; }, 0.5f);
    }
    void UnlockPartySkin() { ASSERT_TRUE(Services().SkinProgression.RedeemCode("QuillMoonGlow").Succeeded()); }

    template <class Button>
    struct Controls {
        Button Up, Down, Left, Right, Submit, Back;
    };

    // The same steps serve both devices, and each starts from the focus the one before has left.
    // The menu runs PLAY, SKINS, SETTINGS, QUIT and wraps round, so Up from PLAY reaches QUIT,
    // then SETTINGS, SKINS and PLAY again.
    template <class Button>
    void WalkFromSplashToArena(const Controls<Button>& press) {
        // Without the code the party skin would stay locked, and no Submit in the gallery loop
        // below could show EQUIPPED.
        UnlockPartySkin();
        LoadScene(MainMenuScene);
        const auto& menu = *GetScene().FindComponent<MainMenuController>();
        const UI::SkinsGalleryUI& gallery = menu.SkinsGalleryUi();

        RunSeconds(1.0f);
        Tap(press.Submit);
        RunSeconds(0.6f);
        ASSERT_FALSE(IsSplashUp());
        ASSERT_EQ(GetScene().Name(), MainMenuScene) << "the press that skips the splash must not reach PLAY";
        EXPECT_EQ(Focused(), "Menu_PLAY");

        Tap(press.Up);
        EXPECT_EQ(Focused(), "Menu_QUIT");
        Tap(press.Up);
        Tap(press.Submit);
        ASSERT_TRUE(menu.SettingsUi().IsOpen());
        EXPECT_FALSE(menu.IsMainMenuChromeVisible());
        Tap(press.Back);
        EXPECT_EQ(Focused(), "Menu_SETTINGS");

        Tap(press.Up);
        Tap(press.Submit);
        ASSERT_TRUE(gallery.IsOpen());
        // Starts at 1 because card 0 already has the focus. Submit tries to equip each card in
        // turn, and the locked ones must refuse.
        for (int index = 1; index < 5; ++index) {
            Tap(press.Right);
            EXPECT_EQ(gallery.FocusedSkinIndex(), index);
            EXPECT_EQ(gallery.Stage().PreviewedSkinId(), gallery.FocusedSkin()->SkinId);
            Tap(press.Submit);
            EXPECT_EQ(gallery.DisplayedStatusText() == "EQUIPPED", gallery.FocusedSkin()->SkinId == PartySkin);
        }
        Tap(press.Down);
        Tap(press.Submit);
        EXPECT_TRUE(gallery.Stage().IsRecallPreviewActive());
        // Five cards wrap round: Right from 4 gives 0, and Left from 0 gives 4. Changing the card
        // must also end the running recall.
        Tap(press.Right);
        EXPECT_EQ(gallery.FocusedSkinIndex(), 0);
        EXPECT_FALSE(gallery.Stage().IsRecallPreviewActive());
        Tap(press.Left);
        EXPECT_EQ(gallery.FocusedSkinIndex(), 4);
        Tap(press.Back);
        EXPECT_EQ(Focused(), "Menu_SKINS");

        Tap(press.Up);
        Tap(press.Submit);
        ASSERT_TRUE(ReachesArena());
        RunFrames();
        EXPECT_EQ(GetScene().FindComponent<Player::ZarnSkinBinding>()->MountedSkinId(), PartySkin);
        EXPECT_FALSE(Services().Audio.SuppressGameplaySfx());
    }
};

TEST_F(MainMenuSlow, IsWalkedByKeyboardAlone) {
    WalkFromSplashToArena<Key>(
        {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Enter, Key::Escape});
}

TEST_F(MainMenuSlow, IsWalkedByGamepadAlone) {
    using enum GamepadButton;
    // The walk uses Left and Right in the gallery alone, so a shoulder button for one and the
    // d-pad for the other tries both ways of turning the cards.
    WalkFromSplashToArena<GamepadButton>({DpadUp, DpadDown, LeftShoulder, DpadRight, South, East});
}

TEST_F(MainMenuSlow, TheSplashKeepsEveryPressAndPlaysOncePerLaunch) {
    LoadScene(MainMenuScene);
    // Too early to skip it. Nor does one long frame use it up.
    ClickOn("Menu_PLAY");
    Tap(Key::Enter);
    Tap(Key::DownArrow);
    // Had the 5 seconds counted in full, the splash would be gone at once. It is still up 2.7 s
    // later and gone after 3.1 s.
    RunFrame(5.0f);
    RunSeconds(2.7f);
    EXPECT_TRUE(IsSplashUp());
    RunSeconds(0.4f);
    EXPECT_FALSE(IsSplashUp());
    EXPECT_EQ(Focused(), "Menu_PLAY");

    LoadScene(MainMenuScene);
    EXPECT_FALSE(IsSplashUp());
}

TEST_F(MainMenuSlow, PlayLoadsTheArenaOnceAndTheMenuComesBackRunning) {
    LoadMenu();
    EXPECT_TRUE(Shows("BEST WAVE 0  •  0 SLAIN  •  0 RUNS"));
    int loads = 0;
    const Connection counting = GetScene().OnLoaded.Connect([&loads](const std::string&) { ++loads; });
    ClickOn("Menu_PLAY");
    ClickOn("Menu_PLAY");
    ASSERT_TRUE(ReachesArena());
    // Leaves time for a second load to be counted, had the second click started one.
    RunSeconds(0.5f);
    EXPECT_EQ(loads, 1);

    Tap(Key::Escape);
    // Escape has paused the run by setting the time scale to 0. Loading the menu from there must
    // set it back to 1, or the menu would stand still, and must end the run as well.
    ASSERT_EQ(GetTime().TimeScale(), 0.0f);
    LoadMenu();
    EXPECT_EQ(GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(Services().SkinProgression.IsRunActive());
    ClickOn("Menu_QUIT");
    EXPECT_TRUE(GetContext().Quit.IsRequested());
}

TEST_F(MainMenuSlow, EscapeClosesTheSettingsButNotTheTypingOrCaptureItEnds) {
    MainMenuController& menu = LoadMenu();
    UI::SettingsUI& settings = menu.SettingsUi();
    Tap(Key::Escape);
    ASSERT_EQ(Focused(), "Menu_PLAY") << "Escape on the bare menu does nothing";

    const auto startTypingACode = [&] { settings.SelectTab(-1, true); };
    const auto startRebindingTheDash = [&] {
        settings.SelectTab(3, false);
        Node("Pri_Dash")->AsControl()->Focus();
        Tap(Key::Enter);
        ASSERT_TRUE(settings.IsListeningForKeybind());
    };
    // The two lambdas differ in type and a braced list needs one, hence std::function. In both
    // rounds the first Escape ends the typing or the capture and leaves the settings open; the
    // second closes them.
    for (const auto& openLayer :
         {std::function<void()>(startTypingACode), std::function<void()>(startRebindingTheDash)}) {
        menu.OpenSettings();
        openLayer();
        RunFrames();
        Tap(Key::Escape);
        RunFrames();
        ASSERT_TRUE(settings.IsOpen());
        EXPECT_FALSE(settings.IsTypingRedeemCode() || settings.IsListeningForKeybind());
        Tap(Key::Escape);
        EXPECT_FALSE(settings.IsOpen());
        EXPECT_TRUE(menu.IsMainMenuChromeVisible());
        EXPECT_EQ(Focused(), "Menu_SETTINGS");
    }
}

TEST_F(MainMenuSlow, TheTouchLayoutHasNoQuit) {
    LoadMenu();
    Persistence::SettingsData settings = Services().Settings.Settings();
    settings.ShowTouchControls = true;
    Services().Settings.ApplyAndSave(settings);
    RunFrames();
    EXPECT_FALSE(Shows("QUIT"));
    EXPECT_TRUE(Shows("TOUCH EDITION  •  ANDROID"));
    // With QUIT gone, Up from PLAY wraps to SETTINGS.
    Tap(Key::UpArrow);
    EXPECT_EQ(Focused(), "Menu_SETTINGS");
}

TEST_F(MainMenuSlow, TheShowcaseFightsOnInSilenceWithoutReward) {
    ShowcaseStage& stage = LoadMenu().Showcase().Stage();
    int kills = 0;
    const Connection counting = stage.Enemies.Sim().OnEnemyDied.Connect([&kills](const auto&) { ++kills; });
    const int soundsBefore = Services().Audio.History().TotalSfxPlayedCount;

    // Cuts the 90 s short if his health falls below 44 % or he strays more than 40 m from the
    // origin. The brain tests see 40 of 100 lifted to 45, so 0.44 lies just under that floor.
    const auto hasGoneWrong = [&stage] {
        const Core::ZarnCombatLogic& logic = stage.Champion.Logic();
        return logic.CurrentHp() < 0.44f * logic.Stats().MaxHp() || Length(ToGround(stage.ChampionGround())) > 40.0f;
    };
    EXPECT_FALSE(RunUntil(hasGoneWrong, 90.0f));
    EXPECT_GT(kills, 60);
    EXPECT_GE(stage.Enemies.Sim().ActiveCount(), 3);
    EXPECT_EQ(Services().Audio.History().TotalSfxPlayedCount, soundsBefore);
    EXPECT_EQ(Services().Audio.History().TotalVoicePlayedCount, 0);
    EXPECT_EQ(Services().Settings.Stats().TotalKills, 0);
}

TEST_F(MainMenuSlow, TheShowcaseCameraFramesTheChampionWhereItIsTold) {
    MenuCombatShowcase& showcase = LoadMenu().Showcase();
    ShowcaseStage& stage = showcase.Stage();
    const Engine::Transform& camera = GetContext().Render.MainCamera()->GetTransform();
    // Held still, so that the camera settles on its goal. It stands 18.5 m above the middle of the picture and
    // 18.5 / tan 56° = 12.478 m back along its yaw of 15°.
    stage.Champion.SetEnabled(false);
    const auto middleFromChampion = [&] {
        return camera.Position() - Vec3(-3.2296f, 18.5f, -12.0531f) - stage.ChampionGround();
    };

    // A screen offset (x, y) lies at (x cos 15° + y sin 15°, y cos 15° - x sin 15°) on the ground.
    RunSeconds(2.0f);
    EXPECT_THAT(middleFromChampion(), Testing::Near(Vec3(-4.0569f, 0.0f, 1.0870f), 1e-3f))
        << "by default the middle is 4.2 m to his left, so that he stands right of it";
    // By the formula above, x is 2.8978 + 0.5176 = 3.4154 and z is 1.9319 - 0.7765 = 1.1554.
    showcase.SetFramingOffset({3.0f, 2.0f});
    RunSeconds(2.0f);
    EXPECT_THAT(middleFromChampion(), Testing::Near(Vec3(3.4154f, 0.0f, 1.1554f), 1e-3f));
}

TEST_F(MainMenuSlow, TheGallerySuspendsTheFightAndLeavesNothingBehind) {
    MainMenuController& menu = LoadMenu();
    UI::SkinsGalleryUI& gallery = menu.SkinsGalleryUi();
    const Core::EnemySimAgent& enemy = *menu.Showcase().Stage().Enemies.Sim().ActiveAgents().front();
    menu.OpenSkinsGallery();
    // Read before another frame runs, so the exact comparison below shows that the fight stopped
    // as soon as the gallery opened.
    const Vec2 stoppedAt = enemy.Position;
    EXPECT_EQ(gallery.CardCount(), 5);
    EXPECT_FALSE(menu.IsMainMenuChromeVisible());
    EXPECT_EQ(GetContext().Render.MainCamera(), nullptr);

    EXPECT_FALSE(gallery.FocusSkinById("nobody"));
    ASSERT_TRUE(gallery.FocusSkinById("ZARN_HALCYRA"));
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.Position, stoppedAt);
    EXPECT_EQ(gallery.DisplayedProgressText(), "Progress: 0/25 waves this run");
    EXPECT_TRUE(gallery.Stage().IsLockedVisual());
    // Each call runs only if the one before it was false. A locked skin can be looked at, theme
    // and all, but neither equipped nor shown in its recall.
    EXPECT_FALSE(gallery.IsEquipButtonInteractable() || gallery.TryEquipFocusedSkin() ||
                 gallery.Stage().TryPreviewRecall());
    EXPECT_EQ(Services().SkinThemes.ActiveZarnTheme().SkinId, "zarn_halcyra");

    // Opening the settings replaces the gallery without a press of Back. The previewed theme must
    // still give way to the equipped one, and the lazily loaded assets must be released.
    menu.OpenSettings();
    EXPECT_FALSE(gallery.IsOpen() || menu.Showcase().IsSuspended());
    EXPECT_NE(GetContext().Render.MainCamera(), nullptr);
    EXPECT_EQ(Services().SkinThemes.ActiveZarnTheme().SkinId, "zarn_classic");
    EXPECT_EQ(Services().Audio.Skin().ActiveSkinId(), "zarn_classic");
    const Core::Skins::SkinAssetLoader& loader = Services().SkinLoader;
    EXPECT_EQ(loader.LoadedLazyVisualCount() + loader.LoadedLazyVfxCount() + loader.LoadedLazyAudioCount(), 0);
}

TEST_F(MainMenuSlow, TheGalleryRecallKeepsTimeWithItsClip) {
    MainMenuController& menu = LoadMenu();
    menu.OpenSkinsGallery();
    ASSERT_TRUE(menu.SkinsGalleryUi().Stage().TryPreviewRecall());
    const auto& recall = *GetScene().Find("ZarnGalleryPreviewActor")->GetComponent<Player::ZarnRecallController>();
    // Half the channel after 2 s means 4 s in all, so at 4.1 s the recall has just passed into its
    // winddown.
    RunSeconds(2.0f);
    EXPECT_TRUE(recall.IsRecalling());
    EXPECT_NEAR(recall.ChannelNormalized(), 0.5f, 0.01f);
    RunSeconds(2.1f);
    EXPECT_EQ(recall.State(), Player::RecallState::Winddown);
}

TEST_F(MainMenuSlow, ThePointerEquipsASkinAndTurnsIt) {
    UnlockPartySkin();
    const MainMenuController& menu = LoadMenu();
    ClickOn("Menu_SKINS");
    // Previous from the first card wraps to the last, the party skin, which is then equipped.
    // Clicking the classic card only moves the focus there, so its status is UNLOCKED and not
    // EQUIPPED.
    ClickOn("CarouselPrevBtn");
    ClickOn("SkinEquipBtn");
    ClickOn("SkinCard_zarn_classic");
    EXPECT_EQ(menu.SkinsGalleryUi().DisplayedStatusText(), "UNLOCKED");

    const Engine::Transform& turntable = GetScene().Find("ZarnTurntable")->GetTransform();
    const auto yaw = [&turntable] { return Repeat(YawOf(ToGround(turntable.Forward())), 360.0f); };
    Feed().MoveMouse({600.0f, 600.0f});
    Feed().Press(Engine::MouseButton::Left);
    // The press gets its own frame at x = 600, so that the drag has a starting point. Measured
    // against the 198° seen on reopening, 100 pixels turn him by 42° to 156°.
    RunFrames();
    Feed().MoveMouse({700.0f, 600.0f});
    RunSeconds(1.0f);
    Feed().Release(Engine::MouseButton::Left);
    RunFrames();
    EXPECT_NEAR(yaw(), 156.0f, 0.1f);

    ClickOn("SkinsBackBtn");
    // The equipped skin counts here, not the classic one that was focused last.
    EXPECT_EQ(menu.Showcase().Stage().Champion.SkinBinding().MountedSkinId(), PartySkin);
    EXPECT_EQ(Services().Audio.Skin().ActiveSkinId(), PartySkin);
    EXPECT_FALSE(Services().SkinThemes.ActiveZarnTheme().IsVanilla);

    ClickOn("Menu_SKINS");
    EXPECT_EQ(menu.SkinsGalleryUi().FocusedSkin()->SkinId, PartySkin);
    EXPECT_NEAR(yaw(), 198.0f, 0.01f);
}

} // namespace
} // namespace Tarnwick::Game
