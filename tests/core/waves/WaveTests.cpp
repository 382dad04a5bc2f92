/*
 * Checks the table that sets each wave's size, strength and enemy kinds, and the director that
 * plays the waves out. The director is driven through Tick, which takes the elapsed time, the
 * number alive and the cap, and reports spawns through a callback. A wave goes from fighting to an
 * intermission and on to the next, except that wave 20 stops at a victory milestone.
 */
#include "core/waves/WaveDirectorLogic.h"

#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using enum EnemyArchetypeId;

// A wave below 1 reads as the first. The spawn interval stops shrinking at 0.1 s and the number of
// kinds at ten.
TEST(WaveCurve, FollowsTheTuningSheet) {
    const struct {
        int Wave;
        int Enemies;
        float Interval;
        float Hp;
        float Damage;
        float Elite;
        std::size_t Kinds;
    } rows[] = {
        {-3, 38, 0.5f, 1.0f, 1.0f, 0.0f, 1},         {5, 100, 0.42f, 1.569f, 1.257f, 0.0f, 5},
        {10, 182, 0.32f, 2.401f, 1.593f, 0.05f, 7},  {20, 350, 0.12f, 4.275f, 2.285f, 0.27f, 10},
        {21, 382, 0.1f, 4.830f, 2.513f, 0.292f, 10}, {30, 670, 0.1f, 14.511f, 5.926f, 0.36f, 10},
    };
    for (const auto& row : rows) {
        const WaveSpec spec = WaveCurveTable::GetWave(row.Wave);
        EXPECT_EQ(spec.TotalEnemies, row.Enemies);
        EXPECT_NEAR(spec.SpawnInterval, row.Interval, 1e-3f);
        EXPECT_NEAR(spec.HpMultiplier, row.Hp, 1e-3f);
        EXPECT_NEAR(spec.DamageMultiplier, row.Damage, 1e-3f);
        EXPECT_NEAR(spec.EliteChance, row.Elite, 1e-3f);
        EXPECT_EQ(spec.AllowedArchetypes.size(), row.Kinds);
    }
    EXPECT_THAT(
        WaveCurveTable::GetWave(24).ArchetypeWeights,
        testing::Pointwise(testing::FloatEq(), {1.0f, 0.36f, 0.44f, 0.32f, 0.26f, 0.2f, 0.22f, 0.2f, 0.16f, 0.16f}));
}

TEST(WaveCurve, SaturatesFarIntoEndless) {
    // The enemy count stops at the largest int instead of overflowing. The health multiplier must
    // leave room for a base health of 100000 within a float.
    const WaveSpec spec = WaveCurveTable::GetWave(std::numeric_limits<int>::max());
    EXPECT_EQ(spec.TotalEnemies, std::numeric_limits<int>::max());
    EXPECT_TRUE(std::isfinite(spec.HpMultiplier * 1e5f));
}

TEST(WaveCurve, BossesTakeTurnsWithMiniBossesBetween) {
    std::vector<int> miniBossWaves;
    std::vector<EnemyArchetypeId> bosses;
    for (int wave = 1; wave <= 40; ++wave) {
        const WaveSpec spec = WaveCurveTable::GetWave(wave);
        if (spec.HasMiniBoss) {
            miniBossWaves.push_back(wave);
        }
        if (spec.HasBoss) {
            bosses.push_back(spec.EpicBossArchetype);
        }
    }
    // The pattern is waves ending in 2, 5 and 6, but waves 2 and 6 themselves are left out.
    EXPECT_THAT(miniBossWaves, testing::ElementsAre(5, 12, 15, 16, 22, 25, 26, 32, 35, 36));
    EXPECT_THAT(bosses,
                testing::ElementsAre(BossElementalDragon, BossBaronGrummoth, QuarnQuellionBoss, BossElementalDragon));
}

TEST(WaveCurve, PicksByWeightAmongTheKindsNotCapped) {
    const WaveSpec spec{.AllowedArchetypes = {ToxicWobbrel, MeleeMinion}, .ArchetypeWeights = {1.0f, 3.0f}};
    const auto fourAlive = [](EnemyArchetypeId) { return 4; };
    // The weights total 4, so 0.25 lands on 1, still the first kind, and 0.26 on 1.04, the second.
    // With four alive the first kind is capped, so even 0.0 picks the other.
    ScriptedRandom random{0.25, 0.26, 0.0};
    EXPECT_EQ(WaveCurveTable::PickWeightedArchetype(spec, random), ToxicWobbrel);
    EXPECT_EQ(WaveCurveTable::PickWeightedArchetype(spec, random), MeleeMinion);
    EXPECT_EQ(WaveCurveTable::PickWeightedArchetype(spec, random, fourAlive), MeleeMinion);

    const WaveSpec allCapped{.AllowedArchetypes = {ToxicWobbrel}, .ArchetypeWeights = {1.0f}};
    // When all kinds are capped, one is returned anyway and no draw is taken, so the count stays
    // at 3.
    EXPECT_EQ(WaveCurveTable::PickWeightedArchetype(allCapped, random, fourAlive), ToxicWobbrel);
    EXPECT_EQ(random.DrawCount(), 3);
}

struct WaveDirector : testing::Test {
    WaveDirectorLogic Director;
    int Bosses = 0;

    /// Returns the plain enemies spawned.
    int Tick(float dt, int alive = 0, int cap = 1000) {
        int spawned = 0;
        Director.Tick(dt, alive, cap, [&](bool isBoss) { ++(isBoss ? Bosses : spawned); });
        return spawned;
    }

    // The long tick spawns the whole wave. The second is needed because a wave counts as cleared
    // on a later tick that reports nobody alive.
    void ClearWave() {
        Tick(1000.0f);
        Tick(0.0f);
    }
};

TEST_F(WaveDirector, SpawnsComeInSurgesWithBreathersBetween) {
    EXPECT_EQ(Tick(5.0f), 0);
    Director.StartRun();
    EXPECT_EQ(Tick(0.19f), 0);
    EXPECT_EQ(Tick(0.02f), 1);
    // A surge brings 16 in 5 s; the 2 s after it bring 2, as the breather sets in.
    EXPECT_EQ(Tick(5.0f), 16);
    EXPECT_EQ(Tick(2.0f), 2);
    EXPECT_FALSE(Director.IsInAssaultSurge());
    Tick(0.5f);
    EXPECT_TRUE(Director.IsInAssaultSurge());
}

TEST_F(WaveDirector, TheCapHoldsBackPlainEnemiesButNotTheBoss) {
    Director.JumpToWaveForTest(10);
    EXPECT_EQ(Tick(9.0f, 5, 5), 0);
    EXPECT_EQ(Tick(0.1f, 0, 5), 0) << "time at the cap is not saved up";
    // With 3 of 5 alive there are two free places, so spawning stops at two however much time is
    // left.
    EXPECT_EQ(Tick(2.0f, 3, 5), 2);
    EXPECT_EQ(Bosses, 1);
}

TEST_F(WaveDirector, AClearedWaveLeadsThroughOneIntermissionToTheNext) {
    Director.StartRun();
    // Both calls must do nothing while a wave is being fought; the 38 enemies below are still
    // those of wave 1.
    Director.SkipIntermission();
    Director.ContinueEndless();
    EXPECT_EQ(Tick(1000.0f), 38);
    Tick(1.0f, 1);
    EXPECT_EQ(Director.Phase(), WavePhase::Fighting);
    Tick(0.0f);
    Tick(12.4f);
    EXPECT_EQ(Director.Phase(), WavePhase::Intermission);
    // Time beyond the end of the intermission does not run on through wave 2.
    Tick(500.0f);
    EXPECT_EQ(Director.CurrentWave(), 2);
    ClearWave();
    Director.SkipIntermission();
    EXPECT_EQ(Director.CurrentWave(), 3);
}

TEST_F(WaveDirector, WaveTwentyWaitsForThePlayerOnceInEachRun) {
    std::vector<std::string> events;
    Connections connections;
    connections += Director.OnWaveCleared.Connect([&](int wave) { events.push_back(std::to_string(wave)); });
    connections += Director.OnWave20Victory.Connect([&] { events.emplace_back("victory"); });

    Director.JumpToWaveForTest(20);
    ClearWave();
    // No amount of waiting leaves the milestone here; it takes ContinueEndless.
    Tick(100.0f);
    EXPECT_THAT(events, testing::ElementsAre("20", "victory"));
    EXPECT_EQ(Director.Phase(), WavePhase::VictoryMilestone);

    Director.ContinueEndless();
    EXPECT_EQ(Director.CurrentWave(), 21);
    EXPECT_TRUE(Director.EndlessUnlocked());
    Director.StartRun();
    EXPECT_FALSE(Director.EndlessUnlocked());
}

TEST_F(WaveDirector, EveryMiniBossIsMetBeforeAnyComesAgain) {
    Director.SetBossSeed(11);
    for (int bag = 0; bag < 3; ++bag) {
        std::vector<EnemyArchetypeId> met;
        for (const int wave : {5, 12, 15, 16, 22}) {
            Director.JumpToWaveForTest(wave);
            met.push_back(Director.ActiveWaveBossArchetype());
            // Visiting wave 10, which has no mini-boss, must not use up an entry of the bag. Five
            // mini-boss waves then empty it exactly, and the next pass starts with a full one.
            Director.JumpToWaveForTest(10);
        }
        EXPECT_THAT(met, testing::UnorderedElementsAreArray(WaveDirectorLogic::ChampionMiniBossRoster));
    }
}

} // namespace
} // namespace Tarnwick::Core
