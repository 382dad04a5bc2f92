/*
 * Runs the recall channel from its start to its winddown and checks what completes it, what breaks
 * it, who steps it and what a skin adds. The channel takes key presses from the router,
 * interruptions from the combat rules and pauses from the clock, and tells of its endings through
 * the completed and cancelled events. Without these three it advances only by TickRecall. The last
 * test uses a whole combat controller, where a real spell does the breaking.
 */
#include "core/RunTimeController.h"
#include "core/champion/ZarnCombatLogic.h"
#include "core/world/ArenaMapData.h"
#include "engine/particles/ParticleSystem.h"
#include "player/SkinnedChampionFixture.h"
#include "player/combat/ZarnCombatController.h"
#include "player/input/PlayerInputRouter.h"
#include "player/recall/ZarnRecallController.h"
#include "support/LogCapture.h"

namespace Tarnwick::Player {
namespace {

using testing::ElementsAre;

class Recall : public Testing::SkinnedChampionTest {
protected:
    Recall() { Wear("zarn_classic"); }

    std::span<const Engine::Particle> Sparks() const {
        // A view of the live particles, so a position that is to be compared after a step has to
        // be copied out first.
        return Part<Engine::ParticleSystem>("RecallOrbitSparks").Particles();
    }

    Core::ChampionStats Stats;
    Core::ZarnCombatLogic Rules{Stats};
    Core::RunTimeController Clock;
    PlayerInputRouter& Input = Champion.AddComponent<PlayerInputRouter>(Persistence::SettingsData{});
    ZarnAnimationDriver& Animation = Champion.AddComponent<ZarnAnimationDriver>(Services);
    // Takes the parts declared above it, so it has to follow them. Tests hold those parts too and
    // can raise the rules' events without a fight.
    ZarnRecallController& Channel =
        Champion.AddComponent<ZarnRecallController>(Services, Animation, Binding, RecallHost{Rules, Input, Clock});
    std::vector<std::string> Events;
    Connection Completed = Channel.OnRecallCompleted.Connect([this](const auto&) { Events.emplace_back("completed"); });
    // Completion is noted by a fixed word and cancellation by its reason, so one list shows both
    // in order.
    Connection Cancelled = Channel.OnRecallCancelled.Connect([this](auto reason) { Events.emplace_back(reason); });
};

TEST_F(Recall, ChannelsForFourSecondsAndWindsDown) {
    Input.TriggerRecall();
    EXPECT_NEAR(Champion.FindDescendant("RecallGroundSeal")->GetTransform().LocalScale().x, 2.86f, 0.005f);
    Game.RunSeconds(2.0f);
    EXPECT_NEAR(Channel.ChannelNormalized(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Champion.FindDescendant("RecallGroundSeal")->GetTransform().LocalScale().x, 3.45f);
    EXPECT_FALSE(Sparks().empty());

    // 2.0 and 2.05 seconds are just past the 4 of the channel, so the winddown has begun.
    // CompleteRecallNow then refuses, which keeps "completed" from being heard twice.
    Game.RunSeconds(2.05f);
    EXPECT_EQ(Channel.State(), RecallState::Winddown);
    EXPECT_FALSE(Channel.RecallVfxRoot()->IsActive());
    EXPECT_FALSE(Channel.CompleteRecallNow());
    Game.RunSeconds(0.65f);
    EXPECT_FALSE(Channel.IsActive());
    EXPECT_THAT(Events, ElementsAre("completed"));
}

TEST_F(Recall, WhateverTheChampionDoesOrSuffersBreaksIt) {
    struct Case {
        std::string_view Reason;
        std::function<void()> Act;
    };
    // The scripted movement comes last because nothing switches it off: it would stop any later
    // case from starting, and the check after the loop relies on it. Putting on the same skin
    // again counts as a change.
    const std::vector<Case> cases{
        {"toggled_off", [&] { Input.TriggerRecall(); }},
        {"dash", [&] { Input.TriggerTouchDash(); }},
        {"spell", [&] { Input.TriggerTouchSpell(0, {}); }},
        {"damage", [&] { Rules.OnPlayerDamaged.Raise(0.02f); }},
        {"cc", [&] { Rules.OnPlayerCrowdControlled.Raise(Core::PlayerCcKind::Slow, 1.0f); }},
        {"death", [&] { Rules.OnPlayerDied.Raise(); }},
        {"combat_state",
         [&] {
             Rules.BeginBlastLeap({1.0f, 0.0f});
         }},
        {"skin_changed", [&] { Wear("zarn_classic"); }},
        {"skin_changed", [&] { Wear("gold"); }},
        {"disabled", [&] { Channel.SetEnabled(false); }},
        {"player_input",
         [&] {
             Input.SetScriptOverride(true, {1.0f, 0.0f});
         }},
    };
    for (const auto& [reason, act] : cases) {
        // Clears what the case before did to the rules, such as a death or a leap.
        Rules.ResetRun();
        // The "disabled" case leaves the channel switched off.
        Channel.SetEnabled(true);
        Events.clear();
        ASSERT_TRUE(Channel.TryStartRecall()) << reason;
        act();
        Game.RunFrames();
        EXPECT_THAT(Events, ElementsAre(reason));
        EXPECT_FALSE(Channel.RecallVfxRoot()->IsActive());
    }
    EXPECT_FALSE(Channel.TryStartRecall()) << "he is still moving";
}

TEST_F(Recall, OutlastsAScratchAPauseAndItsOwnTheme) {
    Channel.TryStartRecall();
    // 0.01 is let pass, where 0.02 breaks the channel in the test above.
    Rules.OnPlayerDamaged.Raise(0.01f);
    Channel.ApplySkinVfxTheme(Binding.ActiveVfxTheme());
    // This clock has no callback to the engine's time, so frames run on and the channel itself has
    // to hold still. The key must be ignored as well, or it would toggle the recall off.
    Clock.PushPause("shop");
    Input.TriggerRecall();
    Game.RunFrames(5);
    EXPECT_TRUE(Channel.IsRecalling());
    EXPECT_EQ(Channel.ChannelElapsed(), 0.0f);
}

TEST_F(Recall, TheKeyRestartsItDuringTheWinddown) {
    Channel.TryStartRecall(0.06f);
    // 5 frames are 0.083 seconds, past the 0.06 of this channel but still inside its winddown.
    Game.RunFrames(5);
    Input.TriggerRecall();
    EXPECT_THAT(Events, ElementsAre("completed", "restart"));
    EXPECT_TRUE(Channel.IsRecalling());
    // The short duration belonged to the first recall alone; the key starts one of the usual 4
    // seconds.
    EXPECT_EQ(Channel.ChannelDuration(), 4.0f);
}

TEST_F(Recall, WithoutAHostOnlyItsOwnerStepsIt) {
    auto& preview = Champion.AddComponent<ZarnRecallController>(Services, Animation, Binding);
    preview.TryStartRecall(4.0f);
    for (int frame = 0; frame < 120; ++frame) {
        // 120 ticks of 1/60 second make 2 of the 4 seconds. If the frames counted as well, the
        // channel would already be at its end.
        preview.TickRecall(Testing::TestRuntime::FrameSeconds);
        Game.RunFrames();
    }
    EXPECT_NEAR(preview.ChannelNormalized(), 0.5f, 0.001f);
    EXPECT_NEAR(Clips().FindState("Recall")->Time, 1.0f, 0.001f);
}

TEST_F(Recall, ASkinBringsItsPropConfettiAndEffect) {
    Wear("party");
    Channel.TryStartRecall();
    Channel.TickRecall(1.0f);
    EXPECT_EQ(Sparks().size(), 28U);
    EXPECT_EQ(Body().GetMaterial(PropSlot)->Name(), "Needle");
    const Engine::Handle<Engine::SceneObject> effect = Champion.FindDescendant("RecallCustomPrefab");
    ASSERT_TRUE(effect);

    Channel.CompleteRecallNow();
    // The prop's slot stays on the body and is given another material when the recall ends.
    EXPECT_EQ(Body().GetMaterial(PropSlot)->Name(), "Hidden");
    Channel.TryStartRecall();
    Game.RunFrames();
    // A second recall in the same skin keeps the effect object. Another skin drops it, and the
    // handle is empty once a frame has run.
    EXPECT_TRUE(effect);

    Wear("gold");
    Channel.TryStartRecall();
    Channel.TickRecall(1.0f);
    EXPECT_EQ(Sparks().size(), 18U);
    EXPECT_FALSE(Channel.IsRecallPropCurrentlyShown());
    Game.RunFrames();
    EXPECT_FALSE(effect);
}

TEST_F(Recall, TheShowcaseFreezesPoseAndSparks) {
    Channel.SetPreviewStateForShowcase(0.5f);
    // Compared again below as number 19, which is the same spark because there are twenty.
    const Vec3 spark = Sparks().back().Position;
    Game.RunFrames(10);
    // Exactly equal and not just near: ten frames must not move the clip from 1.0, its place at
    // half the channel.
    EXPECT_EQ(Clips().FindState("Recall")->Time, 1.0f);
    EXPECT_EQ(Sparks()[19].Position, spark);
    EXPECT_NEAR(spark.y, 2.34f, 0.01f);

    Channel.StopPreviewAndCleanup();
    Channel.TryStartRecall();
    Game.RunSeconds(0.5f);
    EXPECT_GT(Sparks().front().Position.y, 0.6f) << "the next recall's sparks rise again";
}

// Adds a complete combat controller, so that the spell and the recall work on the same animation.
class BrokenRecall : public Testing::SkinnedChampionTest {
protected:
    Testing::LogCapture MissingArt;
    Core::ArenaMapData Map;
    Core::RunTimeController Clock;
    ZarnCombatController& Fighter = Champion.AddComponent<ZarnCombatController>(Services, Map, Clock, nullptr);
};

TEST_F(BrokenRecall, LeavesTheAnimationToTheSpellThatBrokeIt) {
    ASSERT_TRUE(Fighter.RecallController().TryStartRecall());
    Game.RunSeconds(1.0f);
    Fighter.InputRouter().TriggerTouchSpell(Core::SpellSlots::Q, {1.0f, 0.0f});
    Game.RunSeconds(0.2f);
    EXPECT_FALSE(Fighter.RecallController().IsActive());
    // The press that casts Q also ends the recall. Full weight after 0.2 seconds shows that the
    // ending did not take the pose back from the spell.
    EXPECT_FLOAT_EQ(Clips().FindState("Spell1_Base")->Weight, 1.0f);
}

} // namespace
} // namespace Tarnwick::Player
