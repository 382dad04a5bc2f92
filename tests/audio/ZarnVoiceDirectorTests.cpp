/*
 * Checks when the voice director lets a line be spoken and which clip it picks. Times are passed
 * in as plain numbers and chance comes from a scripted source, so the waits can be tested to the
 * hundredth of a second. Being granted a line changes no wait: only CommitLinePlayed starts one,
 * which lets a test ask again and again after a single line.
 */
#include "audio/ZarnVoiceDirector.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace Tarnwick::Audio {
namespace {

using Core::Skins::SkinVoicePriority;
using enum ZarnVoiceEvent;

struct VoiceDirector : testing::Test {
    // The idle category holds one clip, which other events borrow, so a refusal in these tests
    // comes from timing or chance unless a test empties it.
    VoiceDirector() { director.RegisterCategory("vo_idle", 1); }

    /// With luck on its side.
    bool Grants(ZarnVoiceEvent event, double now, const VoiceRequestOverrides& overrides = {}) {
        // A roll of 0 passes the chance that ordinary events need, which leaves only the waits to
        // decide.
        random = {0.0};
        return director.TryRequest(event, now, overrides).ShouldPlay;
    }

    /// Ends at 2 s; ordinary events are ready at 18.5 s and a taunt at 25 s.
    void SpeakALine() {
        director.ResetForNewRun(0.0);
        // With rolls of 0.5 the waits are 16.5 s and 23 s, counted from the end of the line at 2
        // s.
        random = {0.5, 0.5};
        director.CommitLinePlayed(0.0, 2.0f);
    }

    Testing::ScriptedRandom random;
    ZarnVoiceDirector director{random};
};

TEST_F(VoiceDirector, EachKindOfEventWaitsItsOwnTimeAfterALine) {
    struct Case {
        ZarnVoiceEvent Event;
        VoiceRequestOverrides Overrides;
        double Ready;
    };
    SpeakALine();
    for (const Case& test : {
             // The priority decides the wait, even against the event's own kind: a dash raised to
             // Milestone is ready at 7 s, and a death lowered to Idle waits until 18.5 s. A
             // cooldown given outright replaces both, here 2 s + 1 s, and Interrupt does not
             // shorten it.
             Case{BasicAttack, {}, 18.5},
             Case{WaveClear, {}, 7.0},
             Case{Recall, {}, 5.5},
             Case{Dash, {.Priority = SkinVoicePriority::Milestone}, 7.0},
             Case{WaveClear, {.Priority = SkinVoicePriority::Action}, 18.5},
             Case{Death, {.Priority = SkinVoicePriority::Idle}, 18.5},
             Case{WaveClear, {.CooldownSeconds = 1.0f, .Interrupt = true}, 3.0},
         }) {
        EXPECT_FALSE(Grants(test.Event, test.Ready - 0.01, test.Overrides)) << test.Ready;
        EXPECT_TRUE(Grants(test.Event, test.Ready, test.Overrides)) << test.Ready;
    }
}

TEST_F(VoiceDirector, ForcedLinesPassEveryGateAndInterruptUnlessToldNotTo) {
    SpeakALine();
    // At 1 s the line is still being spoken. The fields are the grant, the category, the clip's
    // index and whether to interrupt.
    EXPECT_THAT(director.TryRequest(Death, 1.0), testing::FieldsAre(true, "vo_idle", 0, true));
    EXPECT_THAT(director.TryRequest(BasicAttack, 1.0, {.Priority = SkinVoicePriority::Immediate, .Interrupt = false}),
                testing::FieldsAre(true, "vo_idle", 0, false));
}

TEST_F(VoiceDirector, AnOrdinaryEventAlsoNeedsItsChance) {
    SpeakALine();
    // At 20 s the wait is over, so the roll alone decides: 0.17 fails and 0.15 passes. The failed
    // roll does not hold up the next request.
    random = {0.17, 0.15};
    EXPECT_FALSE(director.TryRequest(BasicAttack, 20.0).ShouldPlay);
    EXPECT_TRUE(director.TryRequest(BasicAttack, 20.0).ShouldPlay);
}

TEST_F(VoiceDirector, ALineCountsAsBetweenAThirdOfASecondAndTwelve) {
    director.CommitLinePlayed(0.0, 0.1f);
    EXPECT_TRUE(director.IsSpeaking(0.34));
    director.CommitLinePlayed(0.0, 20.0f);
    // The end itself no longer counts as speaking.
    EXPECT_FALSE(director.IsSpeaking(12.0));
}

TEST_F(VoiceDirector, ANewRunOrAnInterruptionShortensTheWait) {
    SpeakALine();
    // Cut off at 1 s, the line leaves a wait of one second in place of the one until 18.5 s.
    director.NotifySpeechInterrupted(1.0);
    EXPECT_FALSE(Grants(Dash, 1.9));
    EXPECT_TRUE(Grants(Dash, 2.0));

    SpeakALine();
    director.ResetForNewRun(1.0, true);
    EXPECT_FALSE(Grants(RunStart, 1.0));
    director.ResetForNewRun(1.0);
    // RunStart passes at the moment of the reset, while other events wait two seconds. With
    // `true`, as above, even RunStart is held back.
    EXPECT_TRUE(Grants(RunStart, 1.0));
    EXPECT_FALSE(Grants(Dash, 2.9));
    EXPECT_TRUE(Grants(Dash, 3.0));
}

TEST_F(VoiceDirector, TheFirstIdleTickOnlyArmsTheTaunt) {
    random = {0.5};
    // The first tick draws a wait of 23 s and plays nothing. A tick with `false` at 123 s
    // withholds the taunt but does not put it off, so the next one gets it.
    EXPECT_FALSE(director.TickIdleTaunt(100.0, true).ShouldPlay);
    EXPECT_FALSE(director.TickIdleTaunt(122.9, true).ShouldPlay);
    EXPECT_FALSE(director.TickIdleTaunt(123.0, false).ShouldPlay);
    EXPECT_TRUE(director.TickIdleTaunt(123.0, true).ShouldPlay);
}

TEST_F(VoiceDirector, EmptyCategoriesBorrowInOrder) {
    for (const char* category : {"vo_interaction", "vo_levelup", "vo_attack"}) {
        director.RegisterCategory(category, 2);
    }
    // Each turn empties the category just used, so the next in line must step in. Once all are
    // empty, even a forced event is refused.
    for (const char* category : {"vo_interaction", "vo_levelup", "vo_idle", "vo_attack"}) {
        EXPECT_EQ(director.ResolveCategory(Interaction), category);
        director.SyncCategoryCount(category, 0);
    }
    EXPECT_FALSE(Grants(Death, 0.0));
}

TEST_F(VoiceDirector, EveryClipPlaysOnceACycleAndNoneTwiceRunning) {
    std::vector<int> picks;
    for (int pick = 0; pick < 90; ++pick) {
        // Reporting the same count before each pick must not start the cycle afresh, or clips
        // could come twice within three picks.
        director.SyncCategoryCount("vo_kill", 3);
        picks.push_back(director.PickNextIndex("vo_kill"));
    }
    EXPECT_EQ(std::ranges::adjacent_find(picks), picks.end());
    for (auto cycle = picks.begin(); cycle != picks.end(); cycle += 3) {
        EXPECT_THAT(std::vector(cycle, cycle + 3), testing::UnorderedElementsAre(0, 1, 2));
    }
}

} // namespace
} // namespace Tarnwick::Audio
