/*
 * Exercises the simulation as a whole: enemy presets, spawning and its cap, searches, the flow
 * field, clearing between runs and handlers that call back in during a step. Spawning assigns
 * rising ids, Step indexes and moves the agents and raises events, and ClearAll ends a run.
 * Between those calls agents are reached by id or by reference. The reentrancy tests rely on one
 * rule: an agent killed during a step stops acting, but its storage is not handed out again until
 * a later one.
 */
#include "TestHorde.h"

#include "core/world/QuarnFogOfWar.h"

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using enum EnemyArchetypeId;

TEST(EnemyPresets, UnknownIdsFallBackToTheFirstBoss) {
    for (const int id : {-1, EnemyArchetypeCount}) {
        const EnemyArchetypeDefinition fallback = Preset(static_cast<EnemyArchetypeId>(id));
        EXPECT_EQ(fallback.DisplayName, "ZORRABUND");
        EXPECT_EQ(fallback.Id, QuarnQuellionBoss);
        EXPECT_TRUE(fallback.IsBoss);
        EXPECT_EQ(ToString(static_cast<EnemyArchetypeId>(id)), "");
    }
    EXPECT_EQ(ToString(BossBaronGrummoth), "BossBaronGrummoth");
}

TEST(EnemyPresets, OnlyTheirOwnKindsAreBossesSplittersOrRooted) {
    for (int index = 0; index < EnemyArchetypeCount; ++index) {
        const auto id = static_cast<EnemyArchetypeId>(index);
        const EnemyArchetypeDefinition def = Preset(id);
        EXPECT_EQ(def.Id, id);
        // The comparisons depend on the order of the enumerators: mini-bosses and then bosses come
        // at the end, apart from QuarnQuellionBoss, which is named separately. A new kind inserted
        // in the wrong place fails here.
        EXPECT_EQ(def.IsBossTier(), id == QuarnQuellionBoss || index >= static_cast<int>(MiniBossOrmivaneYshTarra))
            << ToString(id);
        EXPECT_EQ(def.IsBoss, id == QuarnQuellionBoss || index >= static_cast<int>(BossElementalDragon))
            << ToString(id);
        EXPECT_EQ(def.SplitOnDeathCount, id == BrokkaSplitter ? 2 : 0) << ToString(id);
        EXPECT_EQ(def.IsStationary(), id == BossBaronGrummoth) << ToString(id);
        EXPECT_EQ(def.MoveSpeed == 0.0f, id == BossBaronGrummoth) << ToString(id);
    }
}

TEST(EnemyPresets, EveryKindCanStartItsAttackFromTheEdgeOfTheChampionsBody) {
    for (int index = 0; index < EnemyArchetypeCount; ++index) {
        const EnemyArchetypeDefinition def = Preset(static_cast<EnemyArchetypeId>(index));
        // Steering stops an enemy at the edge of the champion's body, so one with a shorter range
        // than this could never come near enough to attack.
        EXPECT_GE(def.AttackRange, HordeFrame::PlayerBodyRadius + def.Radius) << ToString(def.Id);
    }
}

TEST(HordeSpawning, TheCapStopsOnlyOrdinarySpawns) {
    TestHorde horde;
    // The constructor raises a limit of 4 to 10, while SetMaxSimultaneous accepts the 1 that
    // follows.
    EXPECT_EQ(HordeSimulationCore(horde.Map, 4).MaxSimultaneous(), 10);
    horde.Sim.SetMaxSimultaneous(1);
    EXPECT_EQ(horde.Sim.SpawnEnemy(Preset(MeleeMinion), {}), 1);
    // A refused spawn uses up no id, so the mini-boss after it becomes enemy 2. It and the boss
    // get past the limit by rank, the last minion by asking for the bypass.
    EXPECT_EQ(horde.Sim.SpawnEnemy(Preset(MeleeMinion), {}), HordeSimulationCore::NoEnemy);
    horde.Sim.SpawnEnemy(Preset(MiniBossDrevik), {});
    horde.Sim.SpawnEnemy(Preset(BossElementalDragon), {});
    horde.Sim.SpawnEnemy(Preset(MeleeMinion), {}, {}, SpawnCap::Bypass);
    EXPECT_EQ(horde.TakeLog(), "spawn1 spawn2 spawn3 spawn4");
    EXPECT_EQ(horde.Sim.CountActiveByArchetype(MeleeMinion), 2);
    EXPECT_EQ(horde.Sim.GetEnemy(3)->FlankSign, -1.0f);
    // Each id turns the slot by about 2.4 radians. Three turns make 7.2, and taking off a full
    // circle of 6.283 leaves 0.917.
    EXPECT_NEAR(horde.Sim.GetEnemy(3)->SurroundSlotAngle, 0.9167f, 1e-3f);
}

TEST(HordeSpawning, ElitesAreTougherAndPayMore) {
    struct Case {
        EliteModifier elite;
        float hp, shield, damageScale;
        int gold, xp;
    };
    // The base is 50 health x 2 = 100. Elites multiply that by 1.65, or 2.4 for Bulwark, and the
    // shield is a tenth of the result: 165 gives 16.5. Shielded adds another 45 percent of health,
    // 16.5 + 74.25 = 90.75. The damage scale grows by a quarter, from 2 to 2.5.
    for (const auto& [elite, hp, shield, damageScale, gold, xp] : {
             Case{EliteModifier::None, 100.0f, 10.0f, 2.0f, 0, 0},
             Case{EliteModifier::Volatile, 165.0f, 16.5f, 2.5f, 5, 8},
             Case{EliteModifier::Shielded, 165.0f, 90.75f, 2.5f, 5, 8},
             Case{EliteModifier::Bulwark, 240.0f, 24.0f, 2.5f, 5, 8},
         }) {
        TestHorde horde;
        auto def = Dummy(50.0f);
        def.BaseShieldRatio = 0.1f;
        const EnemySimAgent& agent = horde.Spawn(def, {}, {elite, 2.0f, 2.0f});
        EXPECT_FLOAT_EQ(agent.Hp, hp);
        EXPECT_FLOAT_EQ(agent.Shield, shield);
        EXPECT_FLOAT_EQ(agent.DamageScale, damageScale);
        horde.Sim.DamageSingle(agent.Id, {.Damage = 1000.0f});
        EXPECT_EQ(horde.Deaths.at(0).GoldReward, gold);
        EXPECT_EQ(horde.Deaths.at(0).XpReward, xp);
        EXPECT_EQ(horde.Deaths.at(0).IsVolatileElite, elite == EliteModifier::Volatile);
    }
}

TEST(HordeSimulation, NearestEnemyRespectsRangeWallsAndFog) {
    TestHorde horde(WallMap());
    EnemySimAgent& behindWall = horde.Spawn(Dummy(), {13.0f, 0.0f});
    const EnemySimAgent& inTheOpen = horde.Spawn(Dummy(), {-16.0f, 0.0f});
    const auto nearest = [&](float range, EnemySearchFilter filter = {}) {
        // An empty result becomes a default NearestEnemy, whose id of 0 stands for nobody found.
        return horde.Sim.FindNearestEnemyId({}, range, filter).value_or(NearestEnemy{}).Id;
    };
    EXPECT_EQ(nearest(20.0f), 0) << "not indexed before the first step";
    horde.Step();
    QuarnFogOfWar fog(horde.Map.NavGrid, 1);
    fog.UpdateVision({}, 1.0f);

    // The nearer enemy was placed exactly 13 away and is not found, so the range is exclusive.
    EXPECT_EQ(nearest(13.0f), 0);
    EXPECT_EQ(nearest(20.0f), behindWall.Id);
    EXPECT_EQ(nearest(20.0f, {.RequireLineOfSight = true}), inTheOpen.Id);
    EXPECT_EQ(nearest(20.0f, {.Fog = &fog}), inTheOpen.Id);
    // A revealed enemy is found even where the fog hides it, so the nearer one wins again.
    behindWall.Reveal(1.0f);
    EXPECT_EQ(nearest(20.0f, {.Fog = &fog}), behindWall.Id);
}

TEST(HordeSimulation, FlowFieldFollowsTheChampionByDistanceTimeAndNewRun) {
    TestHorde horde(WallMap());
    const auto goalAfter = [&](float x, float dt) {
        horde.Sim.Step(dt, {x, 0.0f});
        return horde.Sim.FlowField()->LastGoal().x;
    };
    EXPECT_EQ(goalAfter(-10.0f, 0.1f), -10.0f);
    // Each call builds on the goal left by the one before. Moving 1.5 keeps the old goal, while
    // moving 2 replaces it. The next move is just 0.5, but 0.25 seconds have passed, which is
    // enough on its own. After ClearAll the field is rebuilt even with no time elapsed.
    EXPECT_EQ(goalAfter(-11.5f, 0.1f), -10.0f);
    EXPECT_EQ(goalAfter(-12.0f, 0.1f), -12.0f);
    EXPECT_EQ(goalAfter(-12.5f, 0.25f), -12.5f);
    horde.Sim.ClearAll();
    EXPECT_EQ(goalAfter(-13.0f, 0.0f), -13.0f);
}

TEST(HordeSimulation, ClearAllLeavesNothingForTheNextRun) {
    TestHorde horde;
    horde.Spawn(Dummy(), {}).GloomRemaining = 1.0f;
    horde.Sim.DamageSingle(1, {.Damage = 10.0f, .ChainDreadActive = true, .ChainDreadMaxCap = 500.0f});
    horde.Sim.SpawnHazardZone({.Radius = 3.0f, .Duration = 5.0f});
    horde.Sim.ClearAll();
    EXPECT_EQ(horde.Sim.ActiveCount(), 0);
    EXPECT_EQ(horde.Sim.GetEnemy(1), nullptr);
    EXPECT_TRUE(horde.Sim.ActiveHazardZones().empty());

    // Neither the pending Gloom chain nor the armed chain dread reaches the bystander.
    horde.Spawn(Dummy(), {1.0f, 0.0f});
    // Enemy 3 stands within reach of both effects: 2.5 from the place where the first enemy popped
    // and 1.5 from enemy 2, which is about to die.
    horde.Spawn(Dummy(), {2.5f, 0.0f});
    horde.Run(0.1f);
    // This kill fears its target but does not ask for chain dread, so a hit3 in the log could come
    // only from state that survived the clear.
    horde.Sim.DamageSingle(2, {.Damage = 5000.0f, .TriggersFear = true});
    EXPECT_EQ(horde.TakeLog(), "spawn1 pop0 hit1 spawn2 spawn3 hit2 die2");
}

TEST(HordeReentrancy, EveryEnemyStepsOnceThoughAHitKillsAndSummonsMidPass) {
    TestHorde horde;
    for (const float x : {10.0f, 20.0f}) {
        horde.Spawn(Dummy(), {x, 10.0f});
    }
    horde.WindUp(EnemyAttackKind::MeleeStrike, {1.0f, 0.0f});
    for (const float x : {30.0f, 40.0f, 50.0f}) {
        horde.Spawn(Dummy(), {x, 10.0f});
    }
    horde.On(horde.Sim.OnEnemyAttackExecuted, [&](const auto&) {
        // The victims lie before, at and after the attacker's own place in the pass. Removing them
        // on the spot would shift the list and make the loop skip or repeat an agent.
        for (const int id : {1, 3, 5}) {
            horde.Sim.DamageSingle(id, {.Damage = 5000.0f});
        }
        horde.Spawn(Dummy(), {60.0f, 10.0f}).RevealRemaining = 2.0f;
    });
    for (int id = 1; id <= 6; ++id) {
        horde.Sim.GetEnemy(id)->RevealRemaining = 2.0f;
    }
    horde.Step(0.5f);

    std::vector<int> survivors;
    for (const EnemySimAgent* agent : horde.Sim.ActiveAgents()) {
        survivors.push_back(agent->Id);
        // Going from 2.0 to 1.5 in a step of 0.5 means exactly one update. The enemy summoned
        // during the pass gets one as well.
        EXPECT_EQ(agent->RevealRemaining, 1.5f) << agent->Id;
    }
    EXPECT_THAT(survivors, testing::ElementsAre(2, 4, 6, 7));
}

TEST(HordeReentrancy, AnAttackerKilledByItsOwnHitStopsAndIsReusedOnlyLater) {
    TestHorde horde;
    EnemySimAgent& charger = horde.Release(EnemyAttackKind::BossCharge, {-5.0f, 0.0f});
    const EnemySimAgent* newcomer = nullptr;
    horde.On(horde.Sim.OnDirectPlayerHit, [&](const auto&) {
        horde.Sim.DamageSingle(1, {.Damage = 5000.0f});
        newcomer = &horde.Spawn(Dummy(), {20.0f, 0.0f});
    });
    horde.Run(0.12f);
    ASSERT_TRUE(horde.PlayerHits.empty());
    // The charge is made to end in the very step in which it hits. The handler then kills the
    // charger between the hit and its end impact, which must not follow.
    charger.ActionRemaining = Frame;
    horde.Step();

    ASSERT_EQ(horde.PlayerHits.size(), 1u);
    EXPECT_TRUE(horde.Attacks.empty()) << "a dead charger has no end impact";
    // The step still holds a reference to the dead charger, so the newcomer needs other storage.
    // After one more step the storage is free, and the next spawn gets it with its state reset.
    EXPECT_NE(newcomer, &charger);

    horde.Step();
    const EnemySimAgent& reused = horde.Spawn(Dummy(), {});
    EXPECT_EQ(&reused, &charger);
    EXPECT_TRUE(reused.IsTargetable());
    EXPECT_EQ(reused.GloomRemaining, 0.0f);
}

TEST(HordeReentrancy, AHandlerMayClearTheHordeMidStep) {
    TestHorde horde;
    horde.Spawn(Preset(BrokkaSplitter), {10.0f, 0.0f});
    horde.WindUp(EnemyAttackKind::MeleeStrike, {1.0f, 0.0f});
    horde.WindUp(EnemyAttackKind::MeleeStrike, {-1.0f, 0.0f});
    // The first of the two strikes kills the splitter, and its death clears the horde. The second
    // attacker must then not strike, and the splitter must leave no splits behind.
    horde.On(horde.Sim.OnEnemyAttackExecuted, [&](const auto&) { horde.Sim.DamageSingle(1, {.Damage = 5000.0f}); });
    horde.On(horde.Sim.OnEnemyDied, [&](const auto&) { horde.Sim.ClearAll(); });
    horde.Step(0.5f);
    EXPECT_EQ(horde.Attacks.size(), 1u);
    EXPECT_EQ(horde.Sim.ActiveCount(), 0);
}

TEST(HordeSimulation, ABrawlOfEveryKindRepeatsExactlyAndStaysOutOfWalls) {
    const auto fight = [] {
        TestHorde horde(WallMap());
        // Every blow is answered from inside the step, as a retaliating augment does.
        horde.On(horde.Sim.OnDirectPlayerHit, [&](const auto&) {
            horde.Sim.DamageInRadius(horde.PlayerPos, 6.0f,
                                     {.Damage = 90.0f,
                                      .AppliesGloom = true,
                                      .TriggersFear = true,
                                      .Knockback = true,
                                      .KnockbackOrigin = horde.PlayerPos,
                                      .KnockbackForce = 14.0f,
                                      .ChainDreadActive = true});
        });
        for (int index = 0; index < 2 * EnemyArchetypeCount; ++index) {
            horde.Spawn(Preset(static_cast<EnemyArchetypeId>(index % EnemyArchetypeCount)),
                        UnitFromRadians(static_cast<float>(index)) * 18.0f);
        }
        for (int frame = 0; frame < 240; ++frame) {
            // Each tenth frame has zero length, which brings steps without elapsed time into the
            // comparison.
            horde.Step(frame % 10 == 0 ? 0.0f : 0.04f);
        }
        std::vector<Vec2> positions;
        for (const EnemySimAgent* agent : horde.Sim.ActiveAgents()) {
            EXPECT_TRUE(horde.Map.NavGrid.IsWalkableAt(agent->Position));
            positions.push_back(agent->Position);
        }
        // Guards against a fight in which nothing happens, which would repeat exactly without
        // proving anything.
        EXPECT_GT(horde.Deaths.size(), 5u);
        return std::pair(horde.TakeLog(), positions);
    };
    // Each call builds its own map and horde, so the two runs can differ only through state or
    // ordering that does not come from the inputs. Positions are compared without tolerance.
    EXPECT_EQ(fight(), fight());
}

} // namespace
} // namespace Tarnwick::Core
