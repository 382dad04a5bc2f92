/*
 * Deals damage to a TestHorde and checks both the amounts and the order of the events raised.
 * Enemies are spawned, stepped where an area search needs them indexed, then hit with
 * DamagePayload values, while the horde records hits, deaths and a text log that TakeLog returns
 * and empties. In that log "hit2" or "die2" carries an enemy id, but "pop1" carries the hop of a
 * gloom chain. Deaths are queued while hits are dealt and announced afterwards, and this must hold
 * even when a handler deals damage itself or throws.
 */
#include "TestHorde.h"

#include <stdexcept>

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using enum EnemyArchetypeId;

TEST(EnemyDamage, BonusesAndDefencesGiveTheFinalDamage) {
    struct Case {
        const char* name;
        DamagePayload payload;
        EnemySimAgent target;
        float expected;
    };
    const EnemyArchetypeDefinition armoured{.DamageReduction = 0.12f};
    // Each row deals 100, so the expected value reads as a percentage. With 10 penetration the
    // 0.12 reduction falls to 0.04 and damage gains 3 percent: 100 x 1.03 x 0.96 = 98.88. Gloom
    // multiplies by 1.32 and halves the remaining reduction: 100 x 1.32 x 1.03 x 0.98 = 133.2408.
    // Reduction stops at zero, so 30 penetration gives 109. At 350 of 1000 health the low-health
    // bonus applies but the crit does not; at 349 both do, 1.25 x 1.2 = 1.5.
    const std::vector<Case> cases{
        {"gloom", {}, {.GloomRemaining = 1.0f}, 132.0f},
        {"penetration", {.MagicPen = 10.0f}, {.Def = armoured}, 98.88f},
        {"gloom halves the reduction", {.MagicPen = 10.0f}, {.Def = armoured, .GloomRemaining = 1.0f}, 133.2408f},
        {"reduction pierced", {.MagicPen = 30.0f}, {.Def = armoured}, 109.0f},
        {"penetration capped", {.MagicPen = 90.0f}, {}, 115.0f},
        {"reduction capped", {}, {.Def = {.DamageReduction = 0.8f}}, 50.0f},
        {"burrowed", {}, {.IsBurrowed = true}, 35.0f},
        {"feared", {.BonusVsFeared = 0.5f}, {.FearRemaining = 1.0f}, 150.0f},
        {"shielded", {.BonusVsLowHpOrShield = 0.25f}, {.Shield = 1.0f}, 125.0f},
        {"healthy", {.UmberlashCrit = true, .BonusVsLowHpOrShield = 0.25f}, {.Hp = 400.0f, .MaxHp = 1000.0f}, 100.0f},
        {"low", {.UmberlashCrit = true, .BonusVsLowHpOrShield = 0.25f}, {.Hp = 350.0f, .MaxHp = 1000.0f}, 125.0f},
        {"crit", {.UmberlashCrit = true, .BonusVsLowHpOrShield = 0.25f}, {.Hp = 349.0f, .MaxHp = 1000.0f}, 150.0f},
        {"true damage only crits",
         {.MagicPen = 10.0f, .IsTrueDamage = true, .UmberlashCrit = true, .BonusVsFeared = 1.0f},
         {.Def = armoured, .FearRemaining = 1.0f, .GloomRemaining = 1.0f, .IsBurrowed = true},
         120.0f},
    };
    TestHorde horde;
    for (auto [name, payload, target, expected] : cases) {
        EnemySimAgent& agent = horde.Spawn(Dummy(), {});
        // The assignment below overwrites the whole agent, so the spawned id and the alive flag go
        // into the target first; the damage call still looks the enemy up by that id.
        target.Id = agent.Id;
        target.Alive = true;
        agent = target;
        payload.Damage = 100.0f;
        ASSERT_TRUE(horde.Sim.DamageSingle(agent.Id, payload));
        EXPECT_NEAR(horde.Hits.back().FinalDamage, expected, 1e-3f) << name;
    }
}

TEST(EnemyDamage, ShieldsTakeAllButTrueDamageAndBreakOnce) {
    TestHorde horde;
    EnemySimAgent& agent = horde.Spawn(Dummy(), {});
    agent.Shield = 50.0f;
    // True damage skips the shield and takes health from 1000 to 900. The first 80 then loses 50
    // to the shield and 30 to health, giving 870, yet FinalDamage reports the full 80. The last 80
    // finds no shield left, so there is no second break.
    horde.Sim.DamageSingle(1, {.Damage = 100.0f, .IsTrueDamage = true});
    horde.Sim.DamageSingle(1, {.Damage = 80.0f});
    EXPECT_EQ(agent.Hp, 870.0f);
    EXPECT_EQ(horde.Hits.back().FinalDamage, 80.0f);
    horde.Sim.DamageSingle(1, {.Damage = 80.0f});
    EXPECT_EQ(horde.TakeLog(), "spawn1 hit1 break1 hit1 hit1");
}

TEST(EnemyDamage, KnockbackAndFearDependOnRank) {
    struct Case {
        EnemyArchetypeId kind;
        float light, heavy, fear;
    };
    TestHorde horde;
    for (const auto& [kind, light, heavy, fear] : {
             Case{BrokkaSplitter, 5.5f, 8.2f, 1.25f},
             Case{MiniBossHaldrune, 5.5f, 8.5f, 0.85f},
             Case{BossElementalDragon, 0.0f, 5.5f, 0.55f},
             Case{BossBaronGrummoth, 0.0f, 0.0f, 0.55f},
         }) {
        const EnemySimAgent& agent = horde.Spawn(Preset(kind), {0.0f, 3.0f});
        horde.Sim.DamageSingle(agent.Id, {.TriggersFear = true, .Knockback = true, .KnockbackForce = 10.0f});
        EXPECT_THAT(agent.KnockbackVel, Near(Vec2{0.0f, light}));
        // No step runs between the two hits, so nothing has decayed and the pushes add up: the
        // splitter goes from 5.5 to 13.7.
        horde.Sim.DamageSingle(agent.Id, {.Knockback = true, .HeavyKnockback = true, .KnockbackForce = 10.0f});
        EXPECT_THAT(agent.KnockbackVel, Near(Vec2{0.0f, light + heavy}));
        EXPECT_EQ(agent.FearRemaining, fear);
    }
}

TEST(EnemyDamage, AreasSpareTheShelteredAndTheExcluded) {
    TestHorde horde(PillarMap({2.0f, 0.0f}));
    for (const float x : {-1.0f, -3.0f, 4.0f}) {
        horde.Spawn(Dummy(), {x, 0.0f});
    }
    horde.Step();
    EnemyIdSet alreadyHit;
    EXPECT_EQ(horde.Sim.DamageInRadius({}, 2.0f, {.Damage = 1.0f}, &alreadyHit), 1);
    // The first call put enemy 1 into the set, so this one counts enemy 2 alone. Enemy 3 at x = 4
    // is within the radius but stands behind the pillar at x = 2.
    EXPECT_EQ(horde.Sim.DamageInRadius({}, 5.0f, {.Damage = 1.0f}, &alreadyHit), 1);
    EXPECT_FALSE(horde.Sim.DamageSingle(99, {.Damage = 1.0f}));
    EXPECT_EQ(horde.TakeLog(), "spawn1 spawn2 spawn3 hit1 hit2");

    int newMarks = 0;
    horde.On(horde.Sim.OnGloomApplied, [&] { ++newMarks; });
    EXPECT_EQ(horde.Sim.ApplyGloomInRadius({}, 5.0f), 2);
    // Refreshed marks count in the return value, but the event fires for new marks alone, so
    // newMarks stays at 2.
    EXPECT_EQ(horde.Sim.ApplyGloomInRadius({}, 5.0f), 2);
    EXPECT_EQ(newMarks, 2);
}

TEST(EnemyDeaths, HitsComeFirstThenDeathsSplitsAndBlasts) {
    TestHorde horde;
    horde.Spawn(Preset(BrokkaSplitter), {1.0f, 1.0f}, {EliteModifier::Hasted, 2.0f, 2.0f});
    horde.Spawn(Dummy(), {1.0f, 2.0f});
    horde.Step(0.0f);
    horde.Sim.SetMaxSimultaneous(1);
    std::vector<EnemySimAgent> splits;
    // Copies are kept because both splits are dead before the damage call returns. They also spawn
    // in spite of the limit of 1 set above.
    horde.On(horde.Sim.OnEnemySpawned, [&](const EnemySimAgent& agent) { splits.push_back(agent); });
    horde.TakeLog();

    horde.Sim.GetEnemy(1)->FearRemaining = 1.0f;
    horde.Sim.DamageInRadius({}, 3.0f, {.Damage = 5000.0f, .ChainDreadActive = true});
    EXPECT_EQ(horde.TakeLog(), "hit1 hit2 die1 die2 spawn3 spawn4 hit4 hit3 die4 die3");
    EXPECT_NEAR(horde.Hits.back().FinalDamage, 186.12f, 0.01f);
    EXPECT_TRUE(horde.Deaths.back().WasGloomed);
    ASSERT_EQ(splits.size(), 2u);
    // The first split lands 1.15 from its parent's place at (1, 1), turned by 0.5 radians: 1.15 x
    // cos 0.5 = 1.009 and 1.15 x sin 0.5 = 0.551.
    EXPECT_THAT(splits[0].Position, Near(Vec2{2.009f, 1.551f}, 1e-3f));
    EXPECT_EQ(splits[0].Def.Id, MiniBrokka);
    EXPECT_EQ(splits[0].MaxHp, 124.0f);
    EXPECT_EQ(splits[0].DamageScale, 2.5f);
    EXPECT_FALSE(splits[0].IsElite());
}

TEST(EnemyDeaths, ChainDreadIsCappedAndDoesNotFeedItself) {
    // A cap of 0 means no cap, so the blast deals its full 220.
    for (const auto& [cap, damage] : {std::pair{0.0f, 220.0f}, std::pair{150.0f, 150.0f}}) {
        TestHorde horde;
        horde.Spawn(Dummy(), {});
        horde.Spawn(Dummy(10.0f), {3.0f, 0.0f}).FearRemaining = 1.0f;
        horde.Spawn(Dummy(), {6.0f, 0.0f});
        horde.Sim.DamageSingle(
            1, {.Damage = 5000.0f, .TriggersFear = true, .ChainDreadActive = true, .ChainDreadMaxCap = cap});
        // Enemy 2 is feared and dies to the blast, with enemy 3 just as near to it as it was to
        // enemy 1. The missing hit3 shows that a kill made by a blast starts no further blast.
        EXPECT_EQ(horde.TakeLog(), "spawn1 spawn2 spawn3 hit1 die1 hit2 die2");
        EXPECT_EQ(horde.Hits.back().FinalDamage, damage);
    }
}

TEST(DamageReentrancy, NestedAreasKeepTheirOwnTargetsAndDeathsWait) {
    TestHorde horde;
    for (const float x : {1.0f, 2.0f, 20.0f, 21.0f, 40.0f}) {
        horde.Spawn(Dummy(10.0f), {x, 1.0f});
    }
    horde.Step();
    horde.TakeLog();
    // Nested hits call this handler too, so several searches are open at once. If they shared one
    // target list, the outer call would lose enemy 2 after hitting enemy 1.
    horde.On(horde.Sim.OnEnemyDamaged, [&](const auto&) {
        horde.Sim.DamageInRadius({20.0f, 1.0f}, 3.0f, {.Damage = 10.0f});
    });
    horde.On(horde.Sim.OnEnemyDied, [&](const auto&) { horde.Sim.DamageSingle(5, {.Damage = 10.0f}); });
    EXPECT_EQ(horde.Sim.DamageInRadius({}, 3.0f, {.Damage = 10.0f}), 2);
    // Deaths follow the order of the killing hits: 1, 3, 4, 2. Announcing the death of 1 causes
    // the hit on 5, whose own death joins the end of the queue.
    EXPECT_EQ(horde.TakeLog(), "hit1 hit3 hit4 hit2 die1 hit5 die3 die4 die2 die5");
}

TEST(DamageReentrancy, AHitFromInsideAHitIsNeitherLostNorFatalTwice) {
    TestHorde horde;
    EnemySimAgent& agent = horde.Spawn(Dummy(100.0f), {});
    agent.Shield = 10.0f;
    horde.On(horde.Sim.OnEnemyShieldBroken, [&](const auto&) { horde.Sim.DamageSingle(1, {.Damage = 100.0f}); });
    horde.Sim.DamageSingle(1, {.Damage = 30.0f});
    // The break is raised before health drops, so the nested 100 takes health to 0 and the outer
    // hit then removes the 20 that passed the shield. Health is not clamped at zero.
    EXPECT_EQ(agent.Hp, -20.0f);
    EXPECT_EQ(horde.TakeLog(), "spawn1 break1 hit1 hit1 die1");
}

TEST(DamageReentrancy, AFailingHandlerStrandsNoDeath) {
    TestHorde horde;
    for (const float x : {20.0f, 1.0f, 2.0f, 30.0f}) {
        horde.Spawn(Dummy(10.0f), {x, 1.0f});
    }
    horde.Step();
    const auto fail = [](const auto&) { throw std::runtime_error("handler"); };

    Connection failing = horde.Sim.OnEnemyDamaged.Connect(fail);
    EXPECT_THROW(horde.Sim.DamageSingle(1, {.Damage = 10.0f}), std::runtime_error);
    EXPECT_EQ(horde.Deaths.size(), 1u);

    failing = horde.Sim.OnEnemyDied.Connect(fail);
    EXPECT_THROW(horde.Sim.DamageInRadius({}, 3.0f, {.Damage = 10.0f}), std::runtime_error);
    failing.Disconnect();
    horde.Sim.DamageSingle(4, {.Damage = 10.0f});
    // One death comes from the first call, two from the area whose death handler threw and one
    // from the last call; the throw must not swallow the rest of the queue.
    EXPECT_EQ(horde.Deaths.size(), 4u);
    EXPECT_EQ(horde.Sim.ActiveCount(), 0);
}

TEST(GloomChains, RippleForThreeHopsAfterADelay) {
    TestHorde horde;
    for (int index = 0; index < 5; ++index) {
        horde.Spawn(Dummy(), {2.5f * static_cast<float>(index), 0.0f}).GloomRemaining = 6.0f;
    }
    horde.TakeLog();
    horde.Sim.DamageSingle(1, {.Damage = 100.0f});
    horde.Run(0.04f);
    EXPECT_EQ(horde.TakeLog(), "pop0 hit1");
    horde.Step();
    EXPECT_EQ(horde.TakeLog(), "pop1 hit2");
    // The chain passes on 30 percent of the 132 dealt to enemy 1, which is 39.6, and the mark on
    // enemy 2 raises that by 1.32 to 52.272.
    EXPECT_NEAR(horde.Hits.back().FinalDamage, 52.272f, 1e-3f);
    horde.Run(0.5f);
    // Enemy 2 ripples back to 1 and on to 3, then 3 reaches 2 and 4. Enemies hit again have spent
    // their mark and do not pop, and enemy 5 is spared because hop 3 is the last.
    EXPECT_EQ(horde.TakeLog(), "hit1 pop2 hit3 hit2 pop3 hit4");
}

TEST(GloomChains, AreRationedAndShowThreeArcsEach) {
    TestHorde horde;
    int arcs = 0;
    horde.On(horde.Sim.OnGloomChainArc, [&](Vec2, Vec2, int) { ++arcs; });
    for (int index = 0; index < 12; ++index) {
        horde.Spawn(Dummy(), UnitFromRadians(0.5f * static_cast<float>(index))).GloomRemaining = 6.0f;
    }
    horde.Step(0.0f);
    horde.Sim.DamageInRadius({}, 2.0f, {.Damage = 1.0f});
    horde.Hits.clear();
    horde.Step(0.05f);
    // Twelve marked enemies were hit, but ten chains run, each striking the other eleven: 10 x 11
    // = 110. Three arcs per chain give 30.
    EXPECT_EQ(horde.Hits.size(), 110u);
    EXPECT_EQ(arcs, 30);
}

} // namespace
} // namespace Tarnwick::Core
