/*
 * Puts simulated fingers on the on-screen touch controls and checks what comes out of the input
 * router. The fixture records the router's spell, dash and potion signals, while movement, aim and
 * the held attack are read from the router itself. A finger keeps its number and stays down until
 * it is lifted, so each test depends on its order of presses, drags and lifts. The last test calls
 * the drag evaluator directly, without a screen.
 */
#include "core/TouchAimEvaluator.h"
#include "player/input/PlayerInputRouter.h"
#include "support/Matchers.h"
#include "ui/StagedRun.h"
#include "ui/screens/TouchControlsUI.h"
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

using Testing::Near;

constexpr Vec2 AutoAim{0.6f, -0.8f};
constexpr Vec2 Thumb{400.0f, 300.0f};

/// Fingers on the screen, read from the far side of the real input router.
class TouchControls : public ToolkitTest {
protected:
    struct Cast {
        int Slot;
        Vec2 Aim;
    };

    TouchControls() {
        _connections += Router.OnSpellPressed.Connect([this](int slot, Vec2 aim) { Casts.push_back({slot, aim}); });
        _connections += Router.OnDashPressed.Connect([this] { ++Dashes; });
        _connections += Router.OnPotionPressed.Connect([this] { ++Potions; });
    }

    Vec2 At(std::string_view name) const { return Root.Find(name)->ScreenRect().Center(); }
    bool IsPlaqueShown() const { return Root.Find("CancelZone")->IsShown(); }

    // The router reads in one frame what the canvas told it in the one before.
    void Press(int finger, Vec2 position) {
        Game.Feed().BeginTouch(finger, position);
        Game.RunFrames(2);
    }
    void Drag(int finger, Vec2 position) {
        Game.Feed().MoveTouch(finger, position);
        Game.RunFrames(2);
    }
    void Lift(int finger) {
        Game.Feed().EndTouch(finger);
        Game.RunFrames(2);
    }

    /// Running east with finger 0, attacking with 1 and aiming Q north with 2.
    void HoldEverything() {
        Press(0, Thumb);
        Press(1, At("Touch_ATK"));
        Press(2, At("Touch_Q"));
        Drag(0, Thumb + Vec2(150, 0));
        Drag(2, At("Touch_Q") + Vec2(0, 50));
    }

    Player::PlayerInputRouter& Router = Game.Spawn<Player::PlayerInputRouter>(Persistence::SettingsData{});
    TouchControlsUI& Touch = Root.Add<TouchControlsUI>("Touch", Place::Fill(), Ui, Game.GetContext(),
                                                       TouchActions::For(Router), [] { return AutoAim; });
    std::vector<Cast> Casts;
    int Dashes = 0;
    int Potions = 0;

private:
    // Declared last, so it is destroyed before the vector and counters that its handlers write to.
    Connections _connections;
};

TEST_F(TouchControls, FiveFingersDoFiveThingsAtOnce) {
    HoldEverything();
    EXPECT_THAT(Router.MoveInput(), Near(Vec2(1, 0)));
    // The thumb moved 150, but the knob stops 96 from its centre.
    EXPECT_THAT(Root.Find("JoyKnob")->Placement().Position, Near(Vec2(96, 0)));
    // Finger 1 has not moved yet, so the attack keeps the automatic aim even while Q is aimed
    // north.
    EXPECT_THAT(Router.AimDirection2D(), Near(AutoAim));

    Drag(1, At("Touch_ATK") + Vec2(-30, 0));
    Press(3, At("Touch_DASH"));
    // A dash fires on the press; the unchanged count after the lifts shows that letting go adds no
    // second one.
    EXPECT_EQ(Dashes, 1);
    Press(4, At("TouchPotion"));
    for (const int finger : {2, 3, 4}) {
        Lift(finger);
    }
    // A spell is cast on the lift: Q is slot 0, and its drag of (0, 50) becomes an aim of length
    // 10.
    ASSERT_EQ(Casts.size(), 1U);
    EXPECT_EQ(Casts[0].Slot, 0);
    EXPECT_THAT(Casts[0].Aim, Near(Vec2(0, 10)));
    EXPECT_EQ(Dashes, 1);
    EXPECT_EQ(Potions, 1);
    EXPECT_TRUE(Router.BasicHeld());
    EXPECT_THAT(Router.AimDirection2D(), Near(Vec2(-1, 0)));

    Lift(1);
    EXPECT_FALSE(Router.BasicHeld());
    EXPECT_THAT(Router.MoveInput(), Near(Vec2(1, 0)));
    Lift(0);
    EXPECT_THAT(Router.MoveInput(), Near(Vec2(0)));
}

TEST_F(TouchControls, TheAttackTurnsOnlyOnceTheFingerHasMovedFurtherThanATap) {
    const Vec2 attack = At("Touch_ATK");
    Press(0, attack);
    // A move of exactly 4 still counts as a tap, while 4.5 turns the attack along the drag.
    Drag(0, attack + Vec2(0, -4));
    EXPECT_THAT(Router.AimDirection2D(), Near(AutoAim));
    Drag(0, attack + Vec2(0, -4.5f));
    EXPECT_THAT(Router.AimDirection2D(), Near(Vec2(0, -1)));
}

TEST_F(TouchControls, ASecondFingerOnAnOrbIsIgnored) {
    Press(0, At("Touch_E"));
    Press(1, At("Touch_E"));
    Drag(1, At("Touch_E") + Vec2(0, 80));
    Lift(1);
    EXPECT_TRUE(Casts.empty());
    // The orb belongs to finger 0, which never moved, so its lift casts with the automatic aim and
    // not along finger 1's drag.
    Lift(0);
    ASSERT_EQ(Casts.size(), 1U);
    EXPECT_THAT(Casts[0].Aim, Near(AutoAim * 10.0f));
}

TEST_F(TouchControls, ThePlaqueCancelsAndStaysWhileAnySpellIsAimed) {
    Press(0, At("Touch_Q"));
    Press(1, At("Touch_R"));
    Lift(1);
    EXPECT_TRUE(IsPlaqueShown());
    Drag(0, At("CancelZone"));
    Lift(0);
    EXPECT_FALSE(IsPlaqueShown());
    // The one cast is R, slot 3, from the earlier lift; letting go of Q on the plaque adds none.
    ASSERT_EQ(Casts.size(), 1U);
    EXPECT_EQ(Casts[0].Slot, 3);
}

TEST_F(TouchControls, LosingTheFocusOrBeingHiddenLetsGoWithoutCasting) {
    const std::function<void(bool)> interruptions[]{
        [this](bool on) { Game.GetContext().Display.SetFocus(on); },
        [this](bool on) { Touch.ApplySettings({.Visible = on}); },
    };
    for (const auto& setAvailable : interruptions) {
        HoldEverything();
        ASSERT_TRUE(Router.BasicHeld());
        setAvailable(false);
        Game.RunFrames();
        setAvailable(true);
        // The fingers are still down, but the controls have let go of them: these drags must not
        // revive the stick or the attack, and the lifts below must not cast Q.
        Drag(0, Thumb + Vec2(0, 90));
        Drag(1, At("Touch_ATK") + Vec2(20, 0));
        EXPECT_THAT(Router.MoveInput(), Near(Vec2(0)));
        EXPECT_FALSE(Router.BasicHeld());
        EXPECT_FALSE(IsPlaqueShown());
        for (const int finger : {0, 1, 2}) {
            Lift(finger);
        }
        EXPECT_TRUE(Casts.empty());
    }
}

TEST_F(TouchControls, SettingsFixTheStickAndTurnAutoAimOff) {
    Game.TapScreen(Thumb);
    EXPECT_THAT(At("JoyBg"), Near(Thumb, 0.01f));

    Touch.ApplySettings({.FloatingJoystick = false, .Scale = 2.0f, .Opacity = 0.2f, .AutoAimAssist = false});
    // A scale of 2.0 is held to 1.35, and an opacity of 0.2 is raised to 0.5.
    EXPECT_EQ(Root.Find("TouchRightCluster")->Scale().x, 1.35f);
    EXPECT_EQ(Touch.GroupAlpha(), 0.5f);
    // With the stick fixed in place, a press beside its centre moves the player at once, without a
    // drag.
    Press(0, {188, 226});
    EXPECT_THAT(Router.MoveInput(), Near(Vec2(0, 0.5f)));

    Game.Spawn<Engine::Camera>().GetTransform().SetRotation(Euler(56, 90, 0));
    Game.TapScreen(At("Touch_W"));
    ASSERT_EQ(Casts.size(), 1U);
    // With the assist off, a tap follows the camera: a yaw of 90 makes (1, 0) forward, times 10.
    EXPECT_THAT(Casts[0].Aim, Near(Vec2(10, 0)));
}

TEST_F(TouchControls, OrbsShowCooldownsGlowsAndPotions) {
    Testing::StagedRun run;
    run.OpenDive();
    run.Logic.TryCastSpell(Core::SpellSlots::W, {});
    run.Logic.Doom().AddDoom(1.0f);
    run.Inventory.TryUsePotion();
    Touch.SyncCooldowns(run.Logic, run.Inventory);

    std::string glowing;
    // Joining the names of the lit orbs lets one comparison check the dark ones too: W has just
    // been cast, and DASH does not glow.
    for (const std::string orb : {"Q", "W", "E", "R", "DASH"}) {
        glowing += Root.Find("Touch_" + orb)->Find<UiImage>("StatusGlow")->IsEnabled() ? orb : "";
    }
    EXPECT_EQ(glowing, "QER");
    EXPECT_EQ(Root.Find("Touch_R")->Find<UiText>("CdTxt")->GetText(), "DIVE!");
    EXPECT_EQ(Root.Find("Touch_W")->Find<UiImage>("CdMask")->FillAmount(), 1.0f);
    EXPECT_EQ(Root.Find<UiText>("PotCount")->GetText(), "1/2");
}

TEST(TouchAimEvaluator, CancelsInTheCircleAndTakesAShortDragForATap) {
    const auto release = [](Vec2 drag) { return Core::TouchAimEvaluator::EvaluateDragRelease(drag, {-130, 130}, 60); };
    // (-120, 140) is about 14 from the circle's centre at (-130, 130), inside the radius of 60, so
    // nothing is cast.
    EXPECT_EQ(release({-120, 140}), std::nullopt);
    // A length of about 3.6 is a tap and gives a zero vector, while a length of 4 gives a unit
    // direction.
    EXPECT_EQ(release({3, 2}), Vec2(0, 0));
    EXPECT_EQ(release({0, -4}), Vec2(0, -1));
}

} // namespace
} // namespace Tarnwick::UI
