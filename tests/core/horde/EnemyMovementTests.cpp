/*
 * Steps enemies through the simulation and compares where they end up, how fast they move and
 * whether they attack. A test picks a map, spawns presets or dummies around a champion who stands
 * at the origin unless it moves him, and often writes agent fields directly to reach a state. It
 * then steps and reads the outcome through the same agent references. Several cases come in pairs
 * on either side of a limit, such as a shove of 3.9 and one of 4.0, so a change to a tuning value
 * shows up here.
 */
#include "TestHorde.h"

#include <stdexcept>

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using enum EnemyArchetypeId;

/// The open map with brush 1 around the champion, who is hiding in it.
ArenaMapData BrushMap() {
    ArenaMapData map = OpenMap();
    // The brush runs from the origin to 12 along the second axis and reaches 1 to each side. Tests
    // pass its id 1 to SetPlayerBrushId to hide the champion, and 0 for no brush.
    map.Brushes.push_back(BrushZone::Capsule(1, "Reeds", {}, {0.0f, 12.0f}, 1.0f));
    return map;
}

TEST(EnemySteering, EachStyleApproachesInItsOwnWay) {
    struct Case {
        EnemyArchetypeId kind;
        float x;
        Vec2 velocity;
    };
    // Distance alone changes the behaviour of a kind. The caster backs off from 5 at 78 percent of
    // its 4.15 speed, which is 3.237, but closes in from 7. The wolf swings 36 degrees aside at 10
    // and runs straight at 6, at 6.35 both times. The cannon advances at 14 and holds at 13.
    for (const auto& [kind, x, velocity] : {
             Case{MeleeMinion, 3.0f, {-4.85f, 0.0f}},
             Case{MeleeMinion, 10.0f, {-4.61f, 1.51f}}, // to its slot at (-1.33, 1.22), turned 12 degrees
             Case{CasterMinion, 5.0f, {3.237f, 0.0f}},
             Case{CasterMinion, 7.0f, {-4.15f, 0.0f}},
             Case{SkelvarWolf, 10.0f, {-5.137f, 3.732f}},
             Case{SkelvarWolf, 6.0f, {-6.35f, 0.0f}},
             Case{SiegeCannon, 14.0f, {-2.75f, 0.0f}},
             Case{SiegeCannon, 13.0f, {0.0f, 0.0f}},
             Case{BossBaronGrummoth, 10.0f, {0.0f, 0.0f}},
         }) {
        TestHorde horde;
        const EnemySimAgent& agent = horde.Spawn(Preset(kind), {x, 0.0f});
        horde.Step(0.1f);
        // The step lasts a tenth of a second, so the displacement times ten is the velocity.
        // Facing stays on the champion even for the caster that is backing away.
        EXPECT_THAT((agent.Position - Vec2{x, 0.0f}) * 10.0f, Near(velocity, 0.01f)) << ToString(kind) << " at " << x;
        EXPECT_THAT(agent.Facing, Near(Vec2{-1.0f, 0.0f}));
    }
}

TEST(EnemySteering, ArtilleryFiresFromItsHoldButAKiterOnlyRuns) {
    TestHorde horde;
    const EnemySimAgent& caster = horde.Spawn(Preset(CasterMinion), {2.0f, 0.0f});
    const EnemySimAgent& cannon = horde.Spawn(Preset(SiegeCannon), {-10.0f, 0.0f});
    // At 2 the caster is so close that retreating takes precedence over starting an attack, while
    // the cannon at 10 already stands within its hold distance and winds up.
    horde.Run(0.6f);
    EXPECT_EQ(caster.WindupRemaining, 0.0f);
    EXPECT_GT(cannon.WindupRemaining, 0.0f);
}

TEST(EnemySteering, FindsItsWayRoundAWallBeforeAttacking) {
    TestHorde horde(WallMap());
    horde.Spawn(Preset(MeleeMinion), {10.0f, 12.0f});
    for (int frame = 0; frame < 120 && horde.Attacks.empty(); ++frame) {
        horde.Step(0.1f);
    }
    ASSERT_FALSE(horde.Attacks.empty());
    // The origin of the first attack lies next to the champion, so the minion has walked round to
    // him and did not strike from the far side of the wall.
    EXPECT_LE(Length(horde.Attacks[0].Origin), 1.65f);
}

TEST(EnemySteering, OverlappingEnemiesSpreadOutAndAStuckOneChangesSides) {
    TestHorde horde;
    const EnemySimAgent& left = horde.Spawn(Preset(SkelvarWolf), {-0.05f, 40.0f});
    const EnemySimAgent& right = horde.Spawn(Preset(SkelvarWolf), {0.05f, 40.0f});
    const EnemySimAgent& stuck = horde.Spawn(Dummy(), {20.0f, 0.0f});
    horde.Run(1.9f);
    EXPECT_GT(Distance(left.Position, right.Position), 1.1f);
    EXPECT_EQ(left.FlankSign, -1.0f);
    // A third spawn starts with sign -1, as the spawn cap test in HordeSimulationCoreTests.cpp
    // shows, so 1 means that the enemy which got nowhere has switched sides. The wolf that kept
    // moving still has -1.
    EXPECT_EQ(stuck.FlankSign, 1.0f);
}

TEST(EnemySteering, WalksUpToTheChampionsBodyAndStrikesFromItsEdge) {
    TestHorde horde;
    const EnemySimAgent& minion = horde.Spawn(Preset(MeleeMinion), {4.0f, 0.0f});
    const float touching = HordeFrame::PlayerBodyRadius + minion.Def.Radius;
    float closest = Length(minion.Position);
    for (int frame = 0; frame < 300; ++frame) {
        horde.Step();
        closest = std::min(closest, Length(minion.Position));
    }
    EXPECT_GE(closest, touching - 1e-3f);
    EXPECT_NEAR(Length(minion.Position), touching, 1e-3f) << "it closes in while its attack cools down";
    // At least two attacks are needed so that the last one was made after the minion had closed in
    // to the edge of his body, and not from the place where it first came into range.
    ASSERT_GE(horde.Attacks.size(), 2u);
    EXPECT_NEAR(Length(horde.Attacks.back().Origin), touching, 1e-3f);
    for (const EnemyAttackEvent& strike : horde.Attacks) {
        EXPECT_LE(Length(strike.Origin), strike.Radius) << "every strike reaches him";
    }
}

TEST(EnemySteering, NoStepOfItsOwnTakesAnEnemyIntoTheChampion) {
    struct Case {
        const char* name;
        Vec2 start;
        float dt;
        bool hidden;
        float distance; // from his centre afterwards; 0 means the edge of his body
    };
    // Both long frames would overshoot him: a hunting minion covers 4.85 in one second from 3
    // away, and a searching one about 8.5 in four seconds from 8 away, with its target on his far
    // side. Both must stop at touching distance. One that starts inside his body stays at 0.3,
    // neither going deeper nor being pushed out.
    for (const auto& [name, start, dt, hidden, distance] : {
             Case{"a long frame of the hunt", {3.0f, 0.0f}, 1.0f, false, 0.0f},
             Case{"a long frame of the search", {8.0f, 0.0f}, 4.0f, true, 0.0f},
             Case{"already shoved inside", {0.3f, 0.0f}, 0.1f, false, 0.3f},
         }) {
        TestHorde horde(BrushMap());
        horde.Sim.SetPlayerBrushId(hidden ? 1 : 0);
        EnemySimAgent& minion = horde.Spawn(Preset(MeleeMinion), start);
        if (hidden) {
            minion.IsStealthPatrolling = true;
            minion.PatrolTarget = {-20.0f, 0.0f};
        }
        horde.Step(dt);
        const float touching = HordeFrame::PlayerBodyRadius + minion.Def.Radius;
        EXPECT_NEAR(Length(minion.Position), distance > 0.0f ? distance : touching, 1e-3f) << name;
    }
}

TEST(EnemySteering, EveryThirdFarSpawnRoamsUntilAlerted) {
    // None of the lambdas captures anything, which lets them convert to plain function pointers.
    // Each alert gets a fresh horde below, since one alert is enough to end the roaming for good.
    const std::vector<void (*)(TestHorde&, EnemySimAgent&)> alerts{
        [](TestHorde& horde, EnemySimAgent&) { horde.Sim.SetWaveRemainingCount(12); },
        [](TestHorde& horde, EnemySimAgent& agent) {
            horde.PlayerPos = agent.Position + Vec2{33.0f, 0.0f};
        },
        [](TestHorde&, EnemySimAgent& agent) { agent.Reveal(1.0f); },
        [](TestHorde&, EnemySimAgent& agent) { agent.RoamElapsed = 8.0f; },
    };
    for (const auto alert : alerts) {
        TestHorde horde(WallMap());
        horde.Step();
        EXPECT_EQ(horde.Spawn(Preset(MeleeMinion), {-60.0f, 20.0f}).MacroMode, EnemyMacroMode::Hunt);
        horde.Spawn(Preset(MeleeMinion), {-60.0f, -20.0f});
        EnemySimAgent& roamer = horde.Spawn(Preset(MeleeMinion), {-60.0f, 0.0f});
        horde.Step();
        // Roaming runs at 62 percent of the 4.85 hunting speed, which is 3.007.
        EXPECT_NEAR(roamer.MoveSpeedCurrent, 3.007f, 0.01f);
        alert(horde, roamer);
        horde.Step();
        EXPECT_EQ(roamer.MacroMode, EnemyMacroMode::Hunt);
    }
}

TEST(BrushStealth, HidesTheChampionFromAllButTheNearUntilHeActs) {
    TestHorde horde(BrushMap());
    horde.Sim.SetPlayerBrushId(1);
    EnemySimAgent& searcher = horde.Spawn(Preset(MeleeMinion), {20.0f, 0.0f});
    const EnemySimAgent& close = horde.Spawn(Preset(MeleeMinion), {-5.0f, 0.0f});
    const EnemySimAgent& sameBrush = horde.Spawn(Preset(MeleeMinion), {0.0f, 10.0f});
    horde.Step();
    // Searching runs at 44 percent of 4.85, which is 2.134. The other two still know where he is:
    // one is just 5 away, the other 10 away but inside the same brush.
    EXPECT_NEAR(searcher.MoveSpeedCurrent, 2.134f, 0.01f);
    EXPECT_FALSE(close.IsStealthPatrolling || sameBrush.IsStealthPatrolling);

    // Giving it its own position as the target makes it arrive at once. It then rests for longer
    // than 0.8 seconds and is walking again by 2.1.
    searcher.PatrolTarget = searcher.Position;
    horde.Run(0.8f);
    EXPECT_EQ(searcher.MoveSpeedCurrent, 0.0f);
    horde.Run(1.3f);
    EXPECT_GT(searcher.MoveSpeedCurrent, 2.0f);

    horde.Sim.NotifyPlayerCombatAction();
    // Acting gives him away for more than 1.7 but no more than 1.8 seconds, after which the search
    // resumes.
    horde.Run(1.7f);
    EXPECT_FALSE(searcher.IsStealthPatrolling);
    horde.Run(0.1f);
    EXPECT_TRUE(searcher.IsStealthPatrolling);
}

TEST(BrushStealth, DropsAMinionsWindupButNotAMiniBosses) {
    TestHorde horde(BrushMap());
    horde.WindUp(EnemyAttackKind::CasterOrb, {10.0f, 0.0f});
    // The two windups differ in rank alone and both begin before he hides, so the single attack
    // from enemy 2 comes down to this flag.
    horde.WindUp(EnemyAttackKind::CasterOrb, {-10.0f, 0.0f}).Def.IsMiniBoss = true;
    horde.Sim.SetPlayerBrushId(1);
    horde.Run(1.0f);
    ASSERT_EQ(horde.Attacks.size(), 1u);
    EXPECT_EQ(horde.Attacks[0].EnemyId, 2);
}

TEST(EnemyRelocation, BringsBackStraysByRank) {
    struct Case {
        EnemyArchetypeId kind;
        float distance;
        bool enabled, relocated;
    };
    ArenaMapData map = WallMap();
    map.SpawnPortals = {{-30.0f, 50.0f}};
    for (const auto& [kind, distance, enabled, relocated] : {
             Case{MeleeMinion, 85.0f, true, false},
             Case{MeleeMinion, 86.0f, true, true},
             Case{MeleeMinion, 86.0f, false, false},
             Case{BossElementalDragon, 115.0f, true, false},
             Case{BossElementalDragon, 116.0f, true, true},
             Case{BossBaronGrummoth, 116.0f, true, false},
         }) {
        TestHorde horde(map);
        horde.Sim.SetEnableRelocation(enabled);
        // The champion is at x = -60 below, so this puts the enemy exactly the given distance from
        // him: 86 becomes x = 26. That is 56 from the portal, far outside the 2.9 that counts as
        // relocated, and a step of zero length leaves no time to walk there.
        const EnemySimAgent& agent = horde.Spawn(Preset(kind), {distance - 60.0f, 50.0f});
        horde.Sim.Step(0.0f, {-60.0f, 50.0f});
        EXPECT_EQ(Distance(agent.Position, map.SpawnPortals[0]) < 2.9f, relocated) << ToString(kind) << distance;
    }
}

TEST(EnemyKnockback, AFastSlideIntoAWallStunsBouncesAndHurts) {
    TestHorde horde(WallMap());
    EnemySimAgent& agent = horde.Spawn(Dummy(), {3.5f, 0.0f});
    agent.Shield = 500.0f;
    agent.KnockbackVel = {6.0f, 0.0f};
    horde.Step(0.1f);
    EXPECT_THAT(agent.Position, Near(Vec2{3.38f, 0.0f}));
    // The wall returns three quarters of the speed, 6 x 0.75 = 4.5, in the opposite direction.
    EXPECT_THAT(agent.KnockbackVel, Near(Vec2{-4.5f, 0.0f}));
    EXPECT_EQ(agent.StunRemaining, 0.65f);
    // The slam takes 205 straight from health although the shield holds 500, which is also why the
    // log has no break.
    EXPECT_FLOAT_EQ(agent.Hp, 795.0f);
    EXPECT_EQ(horde.TakeLog(), "spawn1 slam1 hit1");

    agent.KnockbackVel = {9.0f, 0.0f};
    horde.Step(0.1f);
    EXPECT_EQ(horde.TakeLog(), "") << "too soon for another";

    horde.Sim.SetWallSlamDamageMultiplier(2.0f);
    horde.Sim.SetWallSlamBonusStunSeconds(1.0f);
    agent.Def.IsBoss = true;
    // No new push is given: the speed left from the 9 set earlier causes this slam once the pause
    // between slams has passed.
    horde.Step(0.4f);
    EXPECT_FLOAT_EQ(horde.Hits.back().FinalDamage, 190.0f);
    EXPECT_FLOAT_EQ(agent.StunRemaining, 1.35f);
}

TEST(EnemyKnockback, ASlamLeftOverFromAFailedStepIsNeverDealtLater) {
    TestHorde horde(WallMap());
    for (const float z : {0.0f, 5.0f}) {
        horde.Spawn(Dummy(), {3.5f, z}).KnockbackVel = {6.0f, 0.0f};
    }
    Connection failing = horde.Sim.OnWallSlam.Connect([](Vec2, Vec2, int, float) { throw std::runtime_error("slam"); });
    // Both dummies hit the wall in this step, and the exception ends it before the slam damage is
    // dealt. Whatever was still pending must be dropped, or the next step would hurt enemies for
    // an old collision.
    EXPECT_THROW(horde.Step(0.1f), std::runtime_error);
    failing.Disconnect();
    horde.TakeLog();
    horde.Step(0.1f);
    EXPECT_EQ(horde.TakeLog(), "");
}

TEST(EnemyKnockback, OnlyAHardShoveBreaksAWindup) {
    for (const auto& [speed, attacks] : {std::pair{3.9f, 1u}, std::pair{4.0f, 0u}}) {
        TestHorde horde;
        horde.WindUp(EnemyAttackKind::MeleeStrike, {1.0f, 0.0f}).KnockbackVel = {speed, 0.0f};
        horde.Run(1.0f);
        EXPECT_EQ(horde.Attacks.size(), attacks);
    }
}

TEST(EnemyKnockback, PullsStopShortAndLeaveBossesAlone) {
    TestHorde horde;
    const EnemySimAgent& minion = horde.Spawn(Preset(MeleeMinion), {2.0f, 0.0f});
    const EnemySimAgent& miniBoss = horde.Spawn(Preset(MiniBossCorvessa), {0.0f, 6.0f});
    const EnemySimAgent& boss = horde.Spawn(Preset(BossElementalDragon), {-6.0f, 0.0f});
    const EnemySimAgent& baron = horde.Spawn(Preset(BossBaronGrummoth), {0.0f, -6.0f});
    horde.Step(0.0f);
    horde.Sim.PullTowards({}, 8.0f, 2.0f);
    // A full pull of 2 would put the minion on the centre, so it is held at 0.5. The mini-boss
    // moves 1.48, 74 percent of the pull.
    EXPECT_THAT(minion.Position, Near(Vec2{0.5f, 0.0f}));
    EXPECT_THAT(miniBoss.Position, Near(Vec2{0.0f, 4.52f}));
    EXPECT_THAT(boss.Position, Near(Vec2{-6.0f, 0.0f}));
    EXPECT_THAT(baron.Position, Near(Vec2{0.0f, -6.0f}));
}

TEST(EnemyFear, NeverMovesTheBaron) {
    TestHorde horde;
    const EnemySimAgent& baron = horde.Spawn(Preset(BossBaronGrummoth), {10.0f, 0.0f});
    horde.Sim.DamageSingle(baron.Id, {.TriggersFear = true});
    horde.Step(0.5f);
    EXPECT_GT(baron.FearRemaining, 0.0f);
    EXPECT_EQ(baron.Position, (Vec2{10.0f, 0.0f}));
}

TEST(EnemyFear, DrivesAnEnemyOffAndLeavesItSlowed) {
    TestHorde horde;
    const EnemySimAgent& agent = horde.Spawn(Preset(MeleeMinion), {2.0f, 0.0f}, {.Elite = EliteModifier::Hasted});
    horde.Sim.DamageSingle(1, {.TriggersFear = true, .TerrorPostFearSlow = 2.0f});
    horde.Step(1.25f);
    EXPECT_THAT(agent.Position, Near(Vec2{8.002f, 0.0f}, 1e-3f));
    // The slow is set when the fear runs out and has not started counting down within that step.
    EXPECT_EQ(agent.SlowRemaining, 2.0f);
    horde.Step();
    EXPECT_NEAR(agent.MoveSpeedCurrent, 4.609f, 0.01f);
}

} // namespace
} // namespace Tarnwick::Core
