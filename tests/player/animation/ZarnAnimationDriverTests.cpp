/*
 * Checks which clip leads, at what speed and for how long, and which colours the champion's looks
 * write into the material slots. Tests give the driver a command, let frames pass, and read the
 * animation player or the property blocks. Several clips can be blending at once, so most checks
 * ask for the one with the greatest weight. Locks are the recurring theme: spawn, leap, dash and
 * death each hold locomotion back until their time is up or something may break them.
 */
#include "player/SkinnedChampionFixture.h"
#include "player/animation/LookProps.h"
#include "support/LogCapture.h"
#include "vfx/combat/ZarnShaderProps.h"

namespace Tarnwick::Player {
namespace {

using testing::Optional;
using VFX::ZarnShaderProps::BaseColor;

class AnimationDriver : public Testing::SkinnedChampionTest {
protected:
    // The skin goes on before the driver is added, so the driver has to find a model that is
    // already dressed.
    AnimationDriver() {
        Wear("zarn_classic");
        Driver = &Champion.AddComponent<ZarnAnimationDriver>(Services);
    }

    /// Idles, or runs, as a combat host would.
    void Move(float seconds, float speed = 0.0f, bool hasted = false) {
        // Locomotion is asked for again on every frame. Any positive duration gives at least one
        // frame, so Move(0.01f) is the way to run just one.
        for (float time = 0.0f; time < seconds; time += Testing::TestRuntime::FrameSeconds) {
            Driver->UpdateLocomotion(speed, hasted);
            Game.RunFrames();
        }
    }

    // There must be at least one state, because the result of the search is dereferenced
    // unchecked.
    const Engine::ClipState& Leading() const {
        return *std::ranges::max_element(Clips().States(), {}, &Engine::ClipState::Weight);
    }

    ZarnAnimationDriver* Driver = nullptr;
};

TEST_F(AnimationDriver, LocomotionFollowsThePaceOnceTheSpawnLetsGo) {
    // Even at full pace the spawn clip still leads after half a second.
    Move(0.5f, 1.0f);
    EXPECT_EQ(Leading().Name(), "Spawn");

    struct Case {
        float Pace;
        bool Hasted;
        std::string_view Clip;
        float Speed;
    };
    // 0.12 and 0.13 lie on either side of the step from idling to running, and haste doesn't lower
    // it. The running speeds fit 0.85 + 0.45 * pace: 0.13 gives 0.9085 and 1 gives 1.3, while 2
    // would give 1.75 but stays at 1.55.
    for (const auto& [pace, hasted, clip, speed] :
         {Case{0.12f, true, "Idle_Loop", 1.0f}, Case{0.13f, false, "Run_Base", 0.9085f},
          Case{2.0f, false, "Run_Base", 1.55f}, Case{1.0f, true, "Run_Haste", 1.3f}}) {
        Move(0.25f, pace, hasted);
        EXPECT_EQ(Leading().Name(), clip);
        EXPECT_FLOAT_EQ(Leading().Speed, speed);
        EXPECT_EQ(Leading().Weight, 1.0f) << "asking every frame must not restart the fade";
    }
}

TEST_F(AnimationDriver, ASkinsOwnSpellingsPlayWithoutComplaint) {
    const Testing::LogCapture log;
    Wear("gold");
    Move(0.01f);
    EXPECT_TRUE(Clips().IsPlaying("Idle_Loop.anm")) << "the old model's spawn must not hold it up";
    Driver->PlaySpellQ(true);
    Move(0.1f);
    EXPECT_EQ(Leading().Name(), "Spell1_Run.anm");
    // The lookup ignores both case and suffix, and returns the model's own spelling.
    EXPECT_THAT(Driver->ResolveClipName("run_base"), Optional(std::string_view("Run_Base.anm")));
    // A clip the model lacks is reported by the result alone; the log must stay empty.
    EXPECT_FALSE(Driver->TryPlayOneShot("Somersault", 0.0f, 1.0f, 1.0f));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(AnimationDriver, AKnockUpHoldsUntilItEnds) {
    const auto hang = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Driver->UpdateKnockUp(true);
            Game.RunFrames();
        }
    };
    // The start clip leads after 20 frames and the loop after 30, although the fixture's start
    // clip lasts a full second. The hand-over therefore doesn't wait for the clip's end.
    hang(20);
    EXPECT_EQ(Leading().Name(), "KnockUp_Start");
    hang(10);
    EXPECT_EQ(Leading().Name(), "KnockUp_Loop");
    Driver->UpdateKnockUp(false);
    Move(0.12f);
    EXPECT_EQ(Leading().Name(), "Idle_Loop");
}

TEST_F(AnimationDriver, ADashBreaksOffALeapAndKeepsItsOwnLock) {
    Driver->PlayBlastLeap(5.0f);
    Move(1.0f);
    EXPECT_EQ(Leading().Name(), "Paxwarden");
    Driver->PlayDash();
    // The leap ends after the dash has replaced it. If this released whatever lock is current, the
    // dash clip would give way to idling too early.
    Driver->EndBlastLeap();
    Move(0.15f);
    EXPECT_EQ(Leading().Name(), "Run_Haste_Start");
    Move(0.2f);
    EXPECT_EQ(Leading().Name(), "Idle_Loop");
}

TEST_F(AnimationDriver, TheDeadLieStillUntilTheySpawn) {
    Driver->PlayDeath();
    // None of these calls may replace the death clip, and a recall reports a length of 0 to show
    // that it didn't start.
    Driver->PlayDash();
    Driver->PlaySpellRDashLoop();
    Driver->UpdateKnockUp(true);
    Driver->StopRecallAnimation();
    EXPECT_EQ(Driver->PlayRecall(), 0.0f);
    // This is longer than the one-second clip, so the death pose must hold beyond its end.
    Move(1.5f, 1.0f);
    EXPECT_TRUE(Clips().IsPlaying("Death"));

    Driver->PlaySpawn();
    Move(0.8f);
    EXPECT_EQ(Leading().Name(), "Idle_Loop");
}

TEST_F(AnimationDriver, TheRecallClipIsFittedToItsChannel) {
    // The speed is the clip's 2 s divided by the channel: 4 s gives 0.5. For 8 s the 0.25 is
    // raised to 0.5, for 0.5 s the 4 is lowered to 3, and a negative channel plays at 1.
    for (const auto& [channel, speed] : {std::pair{4.0f, 0.5f}, {8.0f, 0.5f}, {0.5f, 3.0f}, {-1.0f, 1.0f}}) {
        // An unknown clip name falls back to "Recall", and the returned length is the clip's own,
        // whatever the speed.
        EXPECT_EQ(Driver->PlayRecall("NoSuchClip", {.ChannelDuration = channel}), 2.0f);
        EXPECT_EQ(Clips().FindState("Recall")->Speed, speed);
    }
    Driver->PlayRecall({}, {.NormalizedStartTime = 0.6f});
    EXPECT_EQ(Leading().Name(), "Recall");
    // 0.6 of the 2 s clip is 1.2 s.
    EXPECT_FLOAT_EQ(Leading().Time, 1.2f);
    // The wind-down reports 0.65 s, not the 1.5 s that its clip lasts.
    EXPECT_FLOAT_EQ(Driver->PlayRecallWinddown(), 0.65f);
}

TEST_F(AnimationDriver, LooksGoToThePrimaryRenderersOwnSlots) {
    // The wings' only slot is an ult form too, and has the body's index.
    EXPECT_THAT(Body().SlotProperties(UltSlot).GetColor(BaseColor), Optional(Color{0.68f, 0.34f, 1.0f, 0.0f}));
    // Activation changes only the alpha, from 0 to 0.85.
    Driver->SetUltVisualActive(true);
    EXPECT_THAT(Body().SlotProperties(UltSlot).GetColor(BaseColor), Optional(Color{0.68f, 0.34f, 1.0f, 0.85f}));
    EXPECT_THAT(Body().SlotProperties(BodySlot).GetColor(BaseColor), Optional(Color{1.05f, 1.05f, 1.06f}));
}

TEST_F(AnimationDriver, LooksCarryOverToTheNextSkinInItsColours) {
    Driver->SetUltVisualActive(true);
    Driver->SetDoomReadyVisual(true);
    Driver->SetBrushStealthVisual(true);
    Wear("gold");
    // Gold brings its own tint of (1, 1, 0), but the alpha stays the driver's 0.85 and not the
    // skin's 0.5.
    EXPECT_THAT(Body().SlotProperties(UltSlot).GetColor(BaseColor), Optional(Color{1.0f, 1.0f, 0.0f, 0.85f}));
    // Gold's red eye colour has an alpha of 0 and does not come through.
    EXPECT_THAT(Body().SlotProperties(EyeSlot).GetColor(BaseColor), Optional(Color{0.65f, 2.25f, 2.55f}));
    EXPECT_THAT(Body().SlotProperties(BodySlot).GetColor(BaseColor), Optional(Color{0.62f, 0.72f, 0.88f}));
    EXPECT_THAT(Body().SlotProperties(ShadowSlot).GetFloat(LookProps::StealthFactor), Optional(1.0f));

    const Engine::PropertyBlock& ring = Part<Engine::Renderer>("GroundIndicator").Properties();
    Wear("party");
    EXPECT_THAT(ring.GetColor(BaseColor), Optional(Color{1.0f, 0.0f, 0.0f}));
    Wear("zarn_classic");
    // The classic skin has no effects profile, so party's red must be removed from the ring and
    // not merely left over. The doom factor is a look and survives the change.
    EXPECT_FALSE(ring.Has(BaseColor));
    EXPECT_THAT(ring.GetFloat(LookProps::DoomFactor), Optional(1.0f));
}

TEST_F(AnimationDriver, FindsTheRecallPropOfAModelThatWasDressedBeforeIt) {
    EXPECT_TRUE(Driver->SetRecallPropActive(true, NamedMaterial("Needle")));
    EXPECT_EQ(Body().GetMaterial(PropSlot)->Name(), "Needle");
    // Without a material the prop is not shown, and the slot returns to what the skin had put
    // there.
    EXPECT_FALSE(Driver->SetRecallPropActive(true));
    EXPECT_EQ(Body().GetMaterial(PropSlot)->Name(), "Hidden");
}

} // namespace
} // namespace Tarnwick::Player
