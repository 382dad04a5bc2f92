/*
 * Drives the champion's spells, dash and basic attacks through simulated time and checks the
 * requests they return, the cooldowns they start and the events they raise. Spells and attacks go
 * through a Try call that yields an optional request, and the impact event follows in a later
 * Tick, except for W. Events() empties the log when read, so a check covers just what was raised
 * since the last one. Many tick lengths sit close to a time limit, so merging or rounding them can
 * change a result.
 */
#include "core/champion/ChampionFixture.h"

#include "support/Matchers.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using namespace SpellSlots;

struct ChampionActions : ChampionFixture {
    /// One attack, with its recovery waited out.
    BasicAttackRequest Swing() {
        // value() throws when the attack is refused, so a swing that cannot start fails the test
        // instead of passing unnoticed.
        const BasicAttackRequest request = Zarn.TryStartBasicAttack(East).value();
        Zarn.Tick(0.3f);
        return request;
    }

    // Returns the finishing hit only if the combo stands at its start when called; after one
    // earlier swing, the third swing here would open a new chain.
    BasicAttackRequest ThirdSwing() {
        Swing();
        Swing();
        return Swing();
    }
};

TEST_F(ChampionActions, SpellsScaleWithRankPowerAndHaste) {
    Stats.SetBase(StatType::AbilityHaste, 100.0f);
    Augments.SpellRanks = {6, 2, 3, 9};
    Augments.BonusDamageMult = 2.0f;
    Augments.BonusAreaMult = 1.5f;
    const struct {
        int Slot;
        float Damage;
        float Radius;
        float Cooldown;
    } spells[] = {
        {Q, 396.0f, 3.3f, 1.365f}, {W, 248.0f, 7.8f, 3.72f}, {E, 260.0f, 8.1f, 3.268f}, {R, 480.0f, 3.75f, 4.95f}};
    for (const auto& [slot, damage, radius, cooldown] : spells) {
        const SpellCastRequest request = Zarn.TryCastSpell(slot, {0, -7}).value();
        EXPECT_FLOAT_EQ(request.Damage, damage);
        EXPECT_FLOAT_EQ(request.Radius, radius);
        EXPECT_EQ(request.Direction, Vec2(0, -1));
        // Q at rank 6 has 4.2 s x (1 - 5 x 0.07) = 2.73 s, which 100 haste halves to 1.365 s.
        // Eight further ranks on R would take off 56%, but the expected figure fits a floor of 55%
        // of the base.
        EXPECT_FLOAT_EQ(Zarn.GetSpellCooldownTotal(slot), cooldown);
        // W takes effect within the cast itself, while the other slots wait for the 0.12 s wind-up
        // to run out.
        EXPECT_EQ(Events(), slot == W ? "spell" : "");
        Zarn.Tick(0.12f);
        EXPECT_EQ(Events(), slot == W ? "" : "spell");
    }
    EXPECT_FALSE(Zarn.TryCastSpell(Q, East));
    EXPECT_FALSE(Zarn.TryCastSpell(4, East));
}

TEST_F(ChampionActions, OnlyTheWardCanBeCastDuringAWindupAndOnlyTheFirstCastFears) {
    Zarn.Doom().AddDoom(1.0f);
    EXPECT_TRUE(Zarn.TryCastSpell(Q, East).value().TriggersFear);
    EXPECT_FALSE(Zarn.TryCastSpell(E, East));
    // The ward neither needs the wind-up to finish nor cancels it: Q still lands on the tick
    // below. The full doom meter was already spent on Q, so nothing is left to cause fear here.
    EXPECT_FALSE(Zarn.TryCastSpell(W, East).value().TriggersFear);
    Zarn.Tick(0.12f);
    EXPECT_EQ(Events(), "spell, spell");
}

TEST_F(ChampionActions, EchoingHexRewardsAlternatingSpells) {
    Augments.EchoingHexStacks = 1;
    EXPECT_FLOAT_EQ(Zarn.TryCastSpell(Q, East).value().Damage, 108.0f);
    // Following a different spell earns 12% more damage (106 x 1.12 = 118.72) and takes 0.35 s off
    // the cooldown of Q. Casting W twice running, as at the end, earns nothing.
    EXPECT_FLOAT_EQ(Zarn.TryCastSpell(W, East).value().Damage, 118.72f);
    EXPECT_FLOAT_EQ(Zarn.GetSpellCooldownRemaining(Q), 3.85f);
    EXPECT_FLOAT_EQ(Zarn.GetSpellCooldownRemaining(W), 8.0f);
    Zarn.Tick(8.0f);
    EXPECT_FLOAT_EQ(Zarn.TryCastSpell(W, East).value().Damage, 106.0f);
}

TEST_F(ChampionActions, KillsChainDivesUpToTheLimit) {
    for (const auto& [surge, dives, lastRadius] : {std::tuple{false, 4, 6.0f}, {true, 6, 9.6f}}) {
        // Clears the chain and the R cooldown left by the previous pass, without which the second
        // row could not open with a fresh cast.
        Zarn.ResetRun();
        Augments.RelentlessSurge = surge;
        Zarn.TryCastSpell(R, East);
        Zarn.Tick(0.12f);

        std::vector<SpellCastRequest> chain;
        // The opening cast is not counted, since it only unlocks the dives. The loop ends by
        // itself when the limit is reached and the cast comes back empty, even though kills were
        // reported during the last dive too.
        while (const auto dive = Zarn.TryCastSpell(R, East)) {
            chain.push_back(*dive);
            Zarn.NotifyEnemyKilled({});
            Zarn.NotifyEnemyKilled({});
            EXPECT_TRUE(Zarn.IsInvulnerable());
            EXPECT_FALSE(Zarn.TryCastSpell(W, East));
            Zarn.Tick(0.6f);
        }
        ASSERT_EQ(std::ssize(chain), dives);
        EXPECT_FLOAT_EQ(chain.back().Damage, 178.0f);
        EXPECT_FLOAT_EQ(chain.back().Radius, lastRadius);
    }
}

TEST_F(ChampionActions, TheDiveChainEndsWhenEitherOfItsWindowsIsMissed) {
    Zarn.TryCastSpell(R, East);
    Zarn.Tick(0.12f);
    // Waiting 3.5 s after the impact is enough to lose the first window, the one in which the
    // opening cast may be followed by a dive.
    Zarn.Tick(3.5f);
    EXPECT_FALSE(Zarn.CanRecastR());

    Zarn.ReduceSpellCooldown(R, 99.0f);
    Zarn.TryCastSpell(R, East);
    Zarn.Tick(0.12f);
    Zarn.TryDash(East);
    EXPECT_TRUE(Zarn.TryCastSpell(R, East).value().IsRecastDive);
    EXPECT_FALSE(Zarn.IsDashing());
    // Stretches the dive to 2 s, so it is still running after 1.9 s; the chain test above relies
    // on an unstretched dive being over within 0.6 s.
    Zarn.SyncRDiveInvulnDuration(2.0f);
    Zarn.Tick(1.9f);
    EXPECT_TRUE(Zarn.IsRDiving());
    Zarn.Tick(1.2f);
    // The kill comes 1.1 s after the dive has ended, which is too late to earn another one.
    Zarn.NotifyEnemyKilled({});
    EXPECT_FALSE(Zarn.CanRecastR());
}

TEST_F(ChampionActions, TheDashImprovesWithRankAndCancelsAWindup) {
    Augments.DashRank = 4;
    Augments.SlipstreamBlinkStacks = 2;
    Zarn.TryStartBasicAttack(East);
    EXPECT_TRUE(Zarn.TryDash({0, 3}));
    EXPECT_FLOAT_EQ(Zarn.GetDashCooldownTotal(), 0.97f);
    EXPECT_FLOAT_EQ(Zarn.DashSpeed(), 28.8f);
    EXPECT_FLOAT_EQ(Stats.MoveSpeed(), 9.6f);
    Zarn.Tick(1.8f);
    // No "attack" is logged even though 1.8 s have passed, which shows that the wind-up was
    // dropped and not merely delayed.
    EXPECT_EQ(Events(), "dash");
    EXPECT_EQ(Stats.MoveSpeed(), 8.0f);

    Stats.SetBase(StatType::AbilityHaste, 500.0f);
    // A zero direction reuses the previous one instead of being normalised. Haste alone would cut
    // 0.97 s to about 0.16 s, but the cooldown stops at 0.68 s.
    Zarn.TryDash({0, 0});
    EXPECT_EQ(Zarn.DashDirection(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(Zarn.GetDashCooldownTotal(), 0.68f);
}

TEST_F(ChampionActions, AnEarlyPressIsRetriedBrieflyAndTheLatestWins) {
    Zarn.TryCastSpell(E, East);
    EXPECT_FALSE(Zarn.BufferOrTryCastSpell(Q, East));
    // A slot that does not exist must not displace the buffered Q, which then starts on the very
    // tick that ends the wind-up of E.
    Zarn.BufferOrTryCastSpell(7, East);
    Zarn.Tick(0.12f);
    EXPECT_EQ(Events(), "spell, buffered spell");

    Zarn.Tick(4.0f);
    Zarn.BufferOrTryCastSpell(Q, East);
    Zarn.Tick(0.1f);
    // Q has 0.2 s of cooldown left when pressed. It is ready by now, but the buffer has lapsed, so
    // the one "spell" logged is the impact of the earlier Q.
    Zarn.Tick(0.11f);
    EXPECT_EQ(Events(), "spell") << "pressed 0.2 s early";

    Zarn.BeginBlastLeap({0, 1}, 0.0f);
    EXPECT_FALSE(Zarn.TryTakeDamage(10.0f, true));
    Zarn.BufferOrTryCastSpell(Q, East);
    // Spells and dashes share one buffer, so this press replaces the Q before it and only the dash
    // is carried out after the leap.
    EXPECT_FALSE(Zarn.BufferOrTryDash(East));
    Zarn.Tick(0.1f);
    EXPECT_EQ(Events(), "dash, buffered dash");
}

TEST_F(ChampionActions, BasicAttacksChainInThreesAndStartOverAfterAPause) {
    Augments.BonusAreaMult = 2.0f;
    const BasicAttackRequest first = Swing();
    EXPECT_FLOAT_EQ(first.Damage, 41.0f);
    EXPECT_FALSE(first.AppliesGloom);
    // Long enough to break the chain. Had it survived, the last of the three swings below would be
    // a first hit and not the finisher.
    Zarn.Tick(0.8f);

    const BasicAttackRequest third = ThirdSwing();
    EXPECT_FLOAT_EQ(third.Damage, 58.0f);
    EXPECT_FLOAT_EQ(third.Radius, 1.15f);
    EXPECT_TRUE(third.AppliesGloom);
    EXPECT_EQ(Swing().ComboIndex, 0);
}

TEST_F(ChampionActions, AttackSpeedDividesWindupAndRecoveryDownToAFloor) {
    Stats.SetBase(StatType::AttackSpeed, 0.3f);
    Zarn.TryStartBasicAttack(East);
    // Pairs of ticks bracket the two limits: the wind-up ends between 0.16 and 0.17 s, and the
    // recovery between 0.26 and 0.27 s after that.
    Zarn.Tick(0.16f);
    EXPECT_TRUE(Zarn.IsInBasicWindup());
    Zarn.Tick(0.01f);
    EXPECT_EQ(Events(), "attack");
    Zarn.Tick(0.26f);
    EXPECT_FALSE(Zarn.TryStartBasicAttack(East));
    Zarn.Tick(0.01f);
    EXPECT_TRUE(Zarn.TryStartBasicAttack(East));
}

TEST_F(ChampionActions, ADashStrikesOnceForALateFreshPressOrJustAfterItEnds) {
    Augments.DashRank = 2;
    Augments.SlipstreamBlinkStacks = 1;
    Zarn.TryDash(East);
    Zarn.Tick(0.09f);
    EXPECT_FALSE(Zarn.TryStartBasicAttack(East, true));
    Zarn.Tick(0.01f);
    // At 0.1 s into the dash a held button is still refused while a fresh press strikes; 0.01 s
    // earlier even a fresh press was too soon.
    EXPECT_FALSE(Zarn.TryStartBasicAttack(East, false));
    EXPECT_FLOAT_EQ(Zarn.TryStartBasicAttack(East, true).value().Damage, 87.1f);
    EXPECT_FALSE(Zarn.IsDashing());
    Zarn.Tick(0.22f);
    EXPECT_FALSE(Swing().IsDashStrike);

    for (const auto& [delay, strikes] : {std::pair{0.17f, true}, {0.19f, false}}) {
        Zarn.Tick(2.0f);
        Zarn.TryDash(East);
        // Finishes the dash in a tick of its own, so that the delay is counted from its end. The
        // window for a strike closes between 0.17 and 0.19 s, and needs no fresh press.
        Zarn.Tick(0.2f);
        Zarn.Tick(delay);
        EXPECT_EQ(Zarn.TryStartBasicAttack(East, false).value().IsDashStrike, strikes);
    }
}

TEST_F(ChampionActions, APerfectDashEmpowersOneAttackEvenADashStrike) {
    Zarn.TryDash(East);
    Zarn.Tick(0.1f);
    // Being hit during the early part of the dash is what makes it perfect. The swing then comes
    // while the dash still runs, so it is a dash strike as well.
    Zarn.TryTakeDamage(10.0f, true);
    const BasicAttackRequest cleave = Swing();
    EXPECT_TRUE(cleave.IsDashStrike && cleave.IsEmpoweredPassiveCleave && cleave.AppliesGloom);
    EXPECT_FLOAT_EQ(cleave.Damage, 86.0f);
    EXPECT_FALSE(Swing().IsEmpoweredPassiveCleave);
}

TEST_F(ChampionActions, TheThirdHitIsACrescentInOverdriveUnlessItIsOvercharged) {
    Augments.ShadowVolley = true;
    Zarn.Massacre().AddPoints(50.0f);
    const BasicAttackRequest crescent = ThirdSwing();
    EXPECT_TRUE(crescent.IsOverdriveCrescent);
    // Overdrive adds a fifth to the usual finisher: 58 x 1.2 = 69.6.
    EXPECT_FLOAT_EQ(crescent.Damage, 69.6f);
    EXPECT_FLOAT_EQ(crescent.Radius, 2.85f);

    Augments.OverchargedCleave = true;
    const BasicAttackRequest cleave = ThirdSwing();
    EXPECT_FALSE(cleave.IsOverdriveCrescent);
    EXPECT_FLOAT_EQ(cleave.Damage, 106.64f);
    EXPECT_FLOAT_EQ(cleave.Radius, 6.0192f);
    // 62% of the plain finisher, 58 x 0.62, without the overdrive bonus.
    EXPECT_FLOAT_EQ(cleave.ShadowVolleyBoltDamage, 35.96f);
    EXPECT_FALSE(Swing().TriggersShadowVolley);
}

TEST_F(ChampionActions, TempoBuildsToSixStacksAndLapses) {
    Augments.TempoCadenceStacks = 3;
    ThirdSwing();
    ThirdSwing();
    // The seventh swing opens a chain, so its base is 41, and six stacks of 7% give 41 x 1.42 =
    // 58.22.
    EXPECT_FLOAT_EQ(Swing().Damage, 58.22f);
    EXPECT_FLOAT_EQ(Stats.AttackSpeed(), 1.51f);
    Zarn.Tick(2.3f);
    EXPECT_EQ(Stats.AttackSpeed(), 1.0f);
    Swing();
    EXPECT_EQ(Zarn.TempoStacks(), 1);
}

TEST_F(ChampionActions, DetonationsRefundAndHealAtALimitedRate) {
    Augments.SoulSiphonStacks = 2;
    Zarn.TryCastSpell(R, East);
    Zarn.Tick(0.12f);
    Zarn.TryCastSpell(Q, East);
    Zarn.TryTakeDamage(500.0f, false);
    const auto detonate = [&](int times) {
        for (int count = 0; count < times; ++count) {
            Zarn.OnGloomDetonated();
        }
        return Vec2{Zarn.GetSpellCooldownRemaining(Q), Zarn.CurrentHp()};
    };

    Zarn.OnGloomDetonated(1);
    EXPECT_THAT(detonate(1), Near(Vec2{3.759f, 525.0f}));
    EXPECT_THAT(detonate(9), Near(Vec2{2.8f, 545.0f}));
    Zarn.Tick(0.2f);
    // The earlier bursts stopped at 1.4 s refunded and 45 health healed. After 0.2 s just a fifth
    // of that has become available again, 0.28 s and 9 health, however many detonations arrive.
    EXPECT_THAT(detonate(9), Near(Vec2{2.32f, 554.0f}));
    EXPECT_FLOAT_EQ(Zarn.GetSpellCooldownRemaining(R), 16.18f);
}

TEST_F(ChampionActions, FearedKillsAndCrowdedSpellsFeedDoomAndPanicHarvest) {
    Augments.PanicHarvestStacks = 2;
    Augments.CreepingDreadStacks = 3;
    Zarn.NotifyEnemyKilled({.IsElite = true});
    Zarn.NotifyMultiHitSpell(2);
    // An elite kill without fear and a spell that hits only two enemies are both too little to
    // start it.
    EXPECT_FALSE(Zarn.IsPanicHarvestActive());

    Zarn.NotifyEnemyKilled({.WasGloomed = true});
    Zarn.NotifyEnemyKilled({.WasFeared = true});
    Zarn.NotifyMultiHitSpell(3);
    EXPECT_EQ(Zarn.Massacre().ComboCount(), 5);
    EXPECT_FLOAT_EQ(Stats.MoveSpeed(), 8.8f);
    EXPECT_EQ(Stats.AbilityHaste(), 14.0f);
    Zarn.Tick(5.0f);
    EXPECT_EQ(Stats.AbilityHaste(), 0.0f);
    EXPECT_FLOAT_EQ(Zarn.Doom().DoomNormalized(), 0.33f);
}

} // namespace
} // namespace Tarnwick::Core
