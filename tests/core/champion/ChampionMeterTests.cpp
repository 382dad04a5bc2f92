/*
 * Covers three parts without the champion around them: stat modifiers, the doom meter and the kill
 * combo. Modifiers are grouped by source name, so a source can be removed as a whole. The two
 * meters rise through reported events and change with Tick, and announce milestones through
 * signals, which the tests count to catch repeats.
 */
#include "core/champion/ChampionStats.h"

#include "core/champion/DoomGloomSystem.h"
#include "core/champion/MassacreComboSystem.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

TEST(ChampionStats, PercentsApplyToBaseAndFlatAndSourcesLeaveAlone) {
    ChampionStats stats;
    stats.AddModifier({"Hat", StatType::AbilityPower, 0.3f, true});
    stats.AddModifier({"Book", StatType::AbilityPower, 98.0f});
    stats.AddModifier({"Hat", StatType::AbilityHaste, 25.0f});
    stats.RemoveSource("hat");
    // The percentage covers flat bonuses whatever the order of adding: (25 + 98) x 1.3 = 159.9.
    // The lower-case "hat" removed nothing.
    EXPECT_FLOAT_EQ(stats.AbilityPower(), 159.9f);
    EXPECT_FLOAT_EQ(stats.ApplyCooldownHaste(8.0f), 6.4f);

    stats.RemoveSource("Hat");
    stats.AddModifier({"Curse", StatType::AbilityHaste, -50.0f});
    EXPECT_EQ(stats.AbilityPower(), 123.0f);
    // Negative haste does not lengthen a cooldown.
    EXPECT_EQ(stats.ApplyCooldownHaste(8.0f), 8.0f);
}

TEST(Doom, FillsWithTimeAnnouncesItselfOnceAndIsSpentOnlyWhenFull) {
    DoomGloomSystem doom;
    int announced = 0;
    const Connection connection = doom.OnDoomBecameReady.Connect([&] { ++announced; });
    doom.Tick(39.0f);
    doom.PassiveRechargeMultiplier = 0.2f;
    doom.Tick(1.0f);
    EXPECT_FALSE(doom.ConsumeDoomForFear());
    // The figures fit 1/40 per second: 39 s give 0.975, and the last second adds 0.0125, half the
    // usual step although the multiplier asks for a fifth.
    EXPECT_FLOAT_EQ(doom.DoomNormalized(), 0.9875f);

    doom.OnGloomDetonated();
    doom.OnPerfectDash();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(doom.ConsumeDoomForFear());
    EXPECT_EQ(doom.DoomNormalized(), 0.0f);
}

TEST(Doom, TheEngineFiresEveryEightSecondsEvenWhileTheMeterIsFull) {
    DoomGloomSystem doom;
    doom.DoomEngineAugment = true;
    EXPECT_TRUE(doom.OnPerfectDash());
    EXPECT_FLOAT_EQ(doom.DoomNormalized(), 0.7f);
    EXPECT_FALSE(doom.OnPerfectDash());
    doom.Tick(8.0f);
    EXPECT_TRUE(doom.OnPerfectDash());
}

TEST(KillCombo, ClimbsByPointsAndFallsATierAtATime) {
    MassacreComboSystem combo;
    std::vector<int> tiers;
    const Connection connection = combo.OnTierChanged.Connect([&](int tier) { tiers.push_back(tier); });
    combo.OnHeavyDamageTaken();
    combo.RegisterKill(true, true);
    EXPECT_EQ(combo.TierName(), "SHADOW");
    combo.RegisterWallSlam();
    combo.RegisterGloomDetonation(0);
    combo.RegisterGloomDetonation(1);
    EXPECT_EQ(combo.ComboPoints(), 12.75f);
    combo.AddPoints(60.0f);

    // While the flag is true no decay takes place, however long the tick.
    combo.Tick(99.0f, true);
    combo.Tick(1.9f, false);
    // Half of a 3.8 s grace period has gone. After the first fall, 1.8 s are enough for the next.
    EXPECT_FLOAT_EQ(combo.DecayNormalized(), 0.5f);
    combo.Tick(1.9f, false);
    EXPECT_EQ(combo.ComboCount(), 12);
    combo.Tick(1.8f, false);
    EXPECT_EQ(combo.ComboCount(), 10);
    combo.Tick(1.8f, false);
    EXPECT_EQ(combo.ComboPoints(), 0.0f);
    // The jump from 1 to 3 is reported once, without a stop at 2.
    EXPECT_THAT(tiers, testing::ElementsAre(1, 3, 2, 1, 0));
}

TEST(KillCombo, TheShockwaveCannotBeFarmedByFallingAndClimbing) {
    MassacreComboSystem combo;
    int shockwaves = 0;
    const Connection connection = combo.OnOverdriveShockwaveTriggered.Connect([&] { ++shockwaves; });
    // Waits of 9 s and then 1 s add up to 10 s since the first shockwave, so only the third climb
    // releases another.
    for (const auto& [wait, expected] : {std::pair{0.0f, 1}, {9.0f, 1}, {1.0f, 2}}) {
        combo.OnHeavyDamageTaken();
        combo.Tick(wait, true);
        combo.AddPoints(50.0f);
        EXPECT_EQ(shockwaves, expected);
    }
}

TEST(KillCombo, BuffsFollowTheTierWithoutPilingUp) {
    ChampionStats stats;
    MassacreComboSystem combo;
    for (const auto& [points, attackSpeed] : {std::pair{10.0f, 1.07f}, {1.0f, 1.07f}, {39.0f, 1.2f}}) {
        combo.AddPoints(points);
        // Applying again within the same tier must replace the earlier buff, or the second row
        // would exceed 1.07.
        combo.ApplyStatBuffs(stats);
        EXPECT_FLOAT_EQ(stats.AttackSpeed(), attackSpeed);
    }
    combo.Reset(&stats);
    EXPECT_EQ(stats.MoveSpeed(), 8.0f);
}

} // namespace
} // namespace Tarnwick::Core
