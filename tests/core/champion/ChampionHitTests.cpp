/*
 * Follows incoming hits through dodges, the spell shield, armour, the ward's shield, health, crowd
 * control and death. Hits enter through TryTakeDamage or the fuller TryApplyEnemyHit, whose result
 * says whether the hit got through. The event log is compared as one string, so it checks the
 * order of events and the absence of others as well. Many checks depend on health, shield or
 * cooldowns left by the lines above them.
 */
#include "core/champion/ChampionFixture.h"

#include "support/Matchers.h"

#include <gmock/gmock.h>

#include <optional>

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using ChampionHits = ChampionFixture;
using enum PlayerCcKind;

TEST_F(ChampionHits, ArmourAndIronResolveBluntDamageBeforeTheShieldTakesIt) {
    Stats.SetBase(StatType::Armor, 100.0f);
    Augments.IronResolveStacks = 2;
    Zarn.TryTakeDamage(1200.0f, false);
    // Armour of 100 halves 1200 to 600, and Iron Resolve takes nothing off this first hit.
    EXPECT_FLOAT_EQ(Zarn.CurrentHp(), 400.0f);

    Zarn.TryCastSpell(SpellSlots::W, East);
    Events();
    Zarn.TryTakeDamage(200.0f, false);
    // Here Iron Resolve does count: 200 is halved, then cut by 16% to 84, leaving 40 of a 124
    // shield. A hit that is fully absorbed raises no event.
    EXPECT_FLOAT_EQ(Zarn.CurrentShield(), 40.0f);
    EXPECT_EQ(Events(), "");
    Zarn.TryTakeDamage(200.0f, false);
    // The remaining 40 of shield is used up first, so 84 - 40 = 44 reaches health.
    EXPECT_FLOAT_EQ(Zarn.CurrentHp(), 356.0f);
    Zarn.Tick(3.0f);
    EXPECT_EQ(Events(), "shield down, damaged");
}

TEST_F(ChampionHits, UmbralAegisAnswersOnceUntilTheShieldExpires) {
    Augments.UmbralAegis = true;
    // Summed and not just stored, so a second blast would show up as 200.
    float blast = 0.0f;
    const Connection connection = Zarn.OnUmbralAegisBlast.Connect([&](float damage) { blast += damage; });
    Zarn.TryCastSpell(SpellSlots::W, East);
    EXPECT_FLOAT_EQ(Zarn.CurrentShield(), 158.72f);
    for (const float damage : {1.0f, 10.0f, 10.0f}) {
        Zarn.TryTakeDamage(damage, false);
    }
    Zarn.Tick(2.6f);
    EXPECT_FLOAT_EQ(blast, 100.0f);
    EXPECT_EQ(Events(), "spell, aegis, shield down");
    EXPECT_EQ(Zarn.CurrentShield(), 0.0f);
}

TEST_F(ChampionHits, AFatalHitFromInsideAnotherKillsOnlyOnce) {
    Augments.UmbralAegis = true;
    // Hits the champion again while the outer hit is still being resolved. The outer hit must then
    // notice the death and raise neither a second "died" nor its fear.
    const Connection connection = Zarn.OnUmbralAegisBlast.Connect([&](float) { Zarn.TryTakeDamage(5000.0f, false); });
    Zarn.TryCastSpell(SpellSlots::W, East);
    EXPECT_TRUE(Zarn.TryApplyEnemyHit({.Damage = 500.0f, .CcKind = Fear}));
    EXPECT_EQ(Events(), "spell, aegis, shield down, damaged, died");
}

TEST_F(ChampionHits, OnlyANewRunBringsBackTheDead) {
    Zarn.TryCastSpell(SpellSlots::Q, East);
    EXPECT_TRUE(Zarn.TryApplyEnemyHit({.Damage = 1000.0f, .CcKind = KnockUp}));
    Zarn.Heal(100.0f);
    Stats.AddModifier({"Test", StatType::MaxHp, 100.0f});
    Zarn.SyncMaxHpAfterStatChange(1000.0f);
    Zarn.Tick(10.0f);
    EXPECT_FALSE(Zarn.TryTakeDamage(1.0f, false));
    EXPECT_FALSE(Zarn.BufferOrTryDash(East));
    EXPECT_TRUE(Zarn.IsDead());
    // Time stands still for the dead: ten seconds have not moved the cooldown, nor has the
    // wound-up Q gone off.
    EXPECT_FLOAT_EQ(Zarn.GetSpellCooldownRemaining(SpellSlots::Q), 4.2f);
    EXPECT_EQ(Events(), "damaged, died");

    Zarn.ResetRun();
    // Slightly longer than the wind-up of Q, so a cast left over from the last run would show in
    // the log.
    Zarn.Tick(0.13f);
    EXPECT_EQ(Zarn.CurrentHp(), 1100.0f);
    EXPECT_EQ(Zarn.GetSpellCooldownRemaining(SpellSlots::Q), 0.0f);
    Zarn.TryTakeDamage(1100.0f, false);
    EXPECT_EQ(Events(), "damaged, died");
}

TEST_F(ChampionHits, MoreMaximumHealthHealsAndLessOnlyCaps) {
    Zarn.TryTakeDamage(300.0f, false);
    for (const auto& [maxHp, hp] : {std::pair{1100.0f, 800.0f}, {900.0f, 800.0f}, {500.0f, 500.0f}}) {
        // Must be read before the base changes, because the gain in maximum health is what gets
        // healed: 700 + (1100 - 1000) = 800.
        const float previous = Stats.MaxHp();
        Stats.SetBase(StatType::MaxHp, maxHp);
        Zarn.SyncMaxHpAfterStatChange(previous);
        EXPECT_EQ(Zarn.CurrentHp(), hp);
    }
}

TEST_F(ChampionHits, ADashIsPerfectOnlyEarlyOnceAndAgainstARealAttack) {
    Augments.DoomEngine = true;
    Zarn.TryDash(East);
    Zarn.Tick(0.1f);
    Zarn.TryApplyEnemyHit({.Damage = 10.0f, .CanTriggerPerfectDash = true, .IsHazardDot = true});
    Zarn.TryTakeDamage(10.0f, false);
    // Neither damage over time nor an attack not marked as dodgeable makes the dash perfect, yet
    // the dash avoids both.
    EXPECT_EQ(Events(), "dash");

    EXPECT_FALSE(Zarn.TryTakeDamage(10.0f, true));
    Zarn.TryTakeDamage(10.0f, true);
    EXPECT_EQ(Events(), "perfect");
    EXPECT_TRUE(Zarn.HasEmpoweredPassiveAttack());
    EXPECT_EQ(Zarn.Massacre().ComboCount(), 3);
    EXPECT_NEAR(Zarn.GetDashCooldownRemaining(), 0.42f, 1e-5f);

    Zarn.Tick(1.0f);
    Zarn.TryDash(East);
    Zarn.Tick(0.15f);
    // At 0.15 s the dash still avoids the hit but is past its perfect part; at 0.2 s the
    // protection has gone too.
    EXPECT_FALSE(Zarn.TryTakeDamage(10.0f, true));
    Zarn.Tick(0.05f);
    EXPECT_TRUE(Zarn.TryTakeDamage(10.0f, true));
    EXPECT_EQ(Events(), "dash, damaged");
}

TEST_F(ChampionHits, TheSpellShieldBlocksOneWholeHitButNoHazard) {
    Zarn.HasSpellShieldAvailable = true;
    // An empty hit is ignored without using up the shield, as the later block shows.
    EXPECT_FALSE(Zarn.TryApplyEnemyHit({}));
    EXPECT_TRUE(Zarn.TryApplyEnemyHit({.Damage = 10.0f, .IsHazardDot = true}));
    EXPECT_FALSE(Zarn.TryApplyEnemyHit({.Damage = 10.0f, .CcKind = Fear}));
    EXPECT_TRUE(Zarn.TryTakeDamage(10.0f, false));
    EXPECT_EQ(Events(), "damaged, blocked, damaged");
}

TEST_F(ChampionHits, AHeavyHitCostsAComboTierAndFeedsRecklessFrenzy) {
    Augments.RecklessFrenzyStacks = 2;
    Zarn.Massacre().AddPoints(30.0f);
    Zarn.TryTakeDamage(119.0f, false);
    EXPECT_EQ(Zarn.Massacre().CurrentTier(), 2);
    EXPECT_EQ(Zarn.EffectiveGlobalDamageMult(), 1.0f);

    Zarn.TryTakeDamage(331.0f, false);
    // 119 damage left the tier alone and 331 costs exactly one, so the threshold for a heavy hit
    // lies between them.
    EXPECT_EQ(Zarn.Massacre().CurrentTier(), 1);
    EXPECT_FLOAT_EQ(Zarn.Doom().DoomNormalized(), 0.24f);
    EXPECT_FLOAT_EQ(Zarn.EffectiveGlobalDamageMult(), 1.15f);
}

TEST_F(ChampionHits, SlowsKeepTheStrongestAndRefreshSilently) {
    // A factor of 0 still slows by 30%, the weaker 0.1 does not replace it, and 0.8 is held to
    // 55%. Only the first of the three is announced.
    for (const auto& [factor, multiplier] : {std::pair{0.0f, 0.7f}, {0.1f, 0.7f}, {0.8f, 0.45f}}) {
        Zarn.TryApplyEnemyHit({.CcKind = Slow, .CcDuration = 1.0f, .SlowFactor = factor});
        EXPECT_FLOAT_EQ(Zarn.SlowMultiplier(), multiplier);
    }
    EXPECT_EQ(Events(), "controlled");
    Zarn.Tick(1.0f);
    EXPECT_EQ(Zarn.SlowMultiplier(), 1.0f);
}

TEST_F(ChampionHits, KnockbackIsCappedAndDiesAway) {
    Zarn.TryApplyEnemyHit({.CcKind = Knockback, .KnockbackDir = {0, 5}, .KnockbackSpeed = 99.0f});
    Zarn.Tick(0.5f);
    EXPECT_THAT(Zarn.KnockbackVelocity2D(), Near(Vec2{0, 6}));
    Zarn.Tick(0.5f);
    // The push reaches exactly zero instead of fading towards it, so an exact comparison is right
    // here.
    EXPECT_EQ(Zarn.KnockbackVelocity2D(), Vec2(0, 0));
}

TEST_F(ChampionHits, HardControlCancelsAWindupAndCannotBeChained) {
    std::optional<Vec2> pushWhenTold;
    const Connection connection =
        Zarn.OnPlayerCrowdControlled.Connect([&](PlayerCcKind, float) { pushWhenTold = Zarn.KnockbackVelocity2D(); });
    Zarn.TryCastSpell(SpellSlots::Q, East);
    Zarn.TryApplyEnemyHit(
        {.CcKind = Fear, .CcDuration = 9.0f, .KnockbackDir = {0, -2}, .KnockbackSpeed = 99.0f, .FearSourcePos = {3, 3}},
        {3, 3});
    EXPECT_EQ(pushWhenTold, Vec2(0, 0)) << "the shove follows the news of the fear";
    EXPECT_EQ(Zarn.FearRemaining(), 0.75f);
    // The source stands on the champion and gives no direction to flee in, so the direction of the
    // shove is used instead.
    EXPECT_THAT(Zarn.FearDirection(), Near(Vec2{0, -1}));
    EXPECT_THAT(Zarn.KnockbackVelocity2D(), Near(Vec2{0, -20}));
    EXPECT_FALSE(Zarn.TryDash(East) || Zarn.TryCastSpell(SpellSlots::W, East) || Zarn.TryStartBasicAttack(East));

    Zarn.Tick(1.0f);
    // The fear ended after 0.75 s but protection against hard control outlasts it: the damage
    // lands, the knock-up does not.
    EXPECT_TRUE(Zarn.TryApplyEnemyHit({.Damage = 5.0f, .CcKind = KnockUp}));
    EXPECT_EQ(Events(), "controlled, damaged");

    Zarn.Tick(0.5f);
    Zarn.TryApplyEnemyHit({.CcKind = KnockUp});
    EXPECT_EQ(Zarn.KnockUpRemaining(), 0.45f);
}

} // namespace
} // namespace Tarnwick::Core
