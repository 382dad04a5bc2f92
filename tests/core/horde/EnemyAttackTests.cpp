/*
 * Runs enemy attacks in a small simulated horde, from choosing an attack through warning and
 * strike to dashes, leaps, channels and burrowing. WindUp stops an enemy while its warning shows,
 * and Release takes it on into the action; Step and Run then move time forward. The horde gathers
 * warnings, attacks and hits on the champion in lists that the tests inspect. The champion starts
 * at the origin, so moving him between two calls tells a locked aim from one that follows him.
 */
#include "TestHorde.h"

namespace Tarnwick::Core {
namespace {

using namespace Testing;
using enum EnemyAttackKind;

constexpr Vec2 East{1.0f, 0.0f};

TEST(EnemyAttacks, BossesCycleThroughThreeStartingWithTheirPrimary) {
    for (int index = 0; index < EnemyArchetypeCount; ++index) {
        EnemySimAgent agent{.Def = Preset(static_cast<EnemyArchetypeId>(index))};
        // Selecting an attack advances the agent's own rotation, so these calls matter beyond
        // their results. Braces guarantee that they run from left to right.
        const std::array picks{SelectAttackKind(agent), SelectAttackKind(agent), SelectAttackKind(agent),
                               SelectAttackKind(agent)};
        EXPECT_EQ(picks[0], agent.Def.PrimaryAttack);
        EXPECT_EQ(picks[3], picks[0]);
        // Compares for equality in both directions: a boss must show three different attacks, and
        // any other enemy must not.
        EXPECT_EQ(picks[0] != picks[1] && picks[1] != picks[2] && picks[2] != picks[0], agent.Def.IsBossTier());
    }
}

TEST(EnemyAttacks, CooldownRunsFromTheStartOfTheWindup) {
    TestHorde horde;
    horde.Spawn(Preset(EnemyArchetypeId::MeleeMinion), East);
    // The first strike lands at 0.5 + 0.24 = 0.74 s and the second at 0.5 + 1.08 + 0.24 = 1.82 s.
    // Were the cooldown counted from the strike, the second would come at 2.06 s, after the test
    // has ended.
    horde.Run(1.8f);
    EXPECT_EQ(horde.Attacks.size(), 1u);
    horde.Run(0.07f);
    EXPECT_EQ(horde.Attacks.size(), 2u) << "0.5 s after spawning, 1.08 s of cooldown, 0.24 s of wind-up";
}

TEST(EnemyAttacks, WarningsLieWhereTheAttackWillLand) {
    using enum EnemyTelegraphShape;
    struct Case {
        EnemyAttackKind kind;
        EnemyTelegraphShape shape;
        Vec2 origin, direction;
    };
    // The mortar leads the moving champion by 5 x 0.32 = 1.6, the slam is centred on the enemy,
    // and the leap stops 11 units from its start, short of him.
    for (const auto& [kind, shape, origin, direction] : {
             Case{CannonMortar, Circle, {0.0f, 1.6f}, {}},
             Case{GolemSlam, Circle, {-20.0f, 0.0f}, {}},
             Case{HaldruneLeap, Circle, {-9.0f, 0.0f}, {}},
             Case{WolfPounce, Line, {-20.0f, 0.0f}, East},
             Case{MechaCleave, Cone, {-20.0f, 0.0f}, East},
         }) {
        TestHorde horde;
        horde.PlayerVel = {0.0f, 5.0f};
        int circles = 0;
        horde.On(horde.Sim.OnTelegraphRequested, [&](Vec2, float, float) { ++circles; });
        horde.WindUp(kind, {-20.0f, 0.0f});
        ASSERT_EQ(horde.Warnings.size(), 1u);
        EXPECT_EQ(horde.Warnings[0].Shape, shape);
        EXPECT_THAT(horde.Warnings[0].Origin, Near(origin));
        EXPECT_THAT(horde.Warnings[0].Direction, Near(direction));
        EXPECT_EQ(horde.Warnings[0].Duration, 0.5f);
        // The simpler signal is raised for circles only; lines and cones appear just in the list
        // of warnings.
        EXPECT_EQ(circles, shape == Circle ? 1 : 0);
    }
}

TEST(EnemyAttacks, ALobIsNotLedIntoAWall) {
    TestHorde horde(WallMap());
    horde.PlayerVel = {20.0f, 0.0f};
    // At this speed the lead would carry the lob past the wall, so the target is held back to a
    // point in front of it.
    EXPECT_THAT(horde.WindUp(AcidSpit, {-10.0f, 0.0f}).WindupTarget, Near(Vec2{3.45f, 0.0f}));
    EXPECT_EQ(horde.Warnings.at(0).Theme, EnemyVfxTheme::ToxicAcid);
}

TEST(EnemyAttacks, StrikesKeepTheirAimWhenTheChampionSidesteps) {
    using enum PlayerCcKind;
    struct Case {
        EnemyAttackKind kind;
        Vec2 target;
        float damage, radius;
        PlayerCcKind cc;
        Vec2 knockback;
    };
    // Cleave, tornado and beam aim at a point along the locked direction, such as -3 + 4.2 = 1.2
    // for the cleave, whereas the melee target follows the champion to (0, 4).
    for (const auto& [kind, target, damage, radius, cc, knockback] : {
             Case{MeleeStrike, {0.0f, 4.0f}, 100.0f, 1.75f, None, {}},
             Case{CannonMortar, {0.0f, 0.0f}, 100.0f, 3.1f, None, {}},
             Case{MagmaSlam, {-3.0f, 0.0f}, 100.0f, 4.3f, None, {}},
             Case{MechaCleave, {1.2f, 0.0f}, 100.0f, 4.2f, Knockback, {10.0f, 0.0f}},
             Case{CorvessaScream, {-3.0f, 0.0f}, 85.0f, 5.4f, Knockback, {9.0f, 12.0f}},
             Case{HaldruneHowl, {-3.0f, 0.0f}, 75.0f, 5.4f, Fear, {}},
             Case{DrevikTornado, {11.0f, 0.0f}, 100.0f, 1.15f, KnockUp, {}},
             Case{OthMarrekBeam, {11.5f, 0.0f}, 42.0f, 1.8f, None, {}},
         }) {
        SCOPED_TRACE(static_cast<int>(kind));
        TestHorde horde;
        horde.WindUp(kind, {-3.0f, 0.0f});
        // Moves him after the aim is set and before the strike. The scream's push still uses his
        // new place: 15 x (3, 4) / 5 = (9, 12).
        horde.PlayerPos = {0.0f, 4.0f};
        horde.Step(0.5f);
        ASSERT_EQ(horde.Attacks.size(), 1u);
        const EnemyAttackEvent& attack = horde.Attacks[0];
        EXPECT_THAT(attack.Direction, Near(East));
        EXPECT_THAT(attack.Target, Near(target));
        EXPECT_FLOAT_EQ(attack.Radius, radius);
        EXPECT_FLOAT_EQ(attack.HitEffect.Damage, damage);
        EXPECT_EQ(attack.HitEffect.CcKind, cc);
        // Direction and speed are multiplied so that attacks without knockback compare equal to
        // zero.
        EXPECT_THAT(attack.HitEffect.KnockbackDir * attack.HitEffect.KnockbackSpeed, Near(knockback));
        EXPECT_EQ(attack.HitEffect.FearSourcePos, cc == Fear ? attack.Origin : Vec2{});
        EXPECT_EQ(horde.Sim.ActiveHazardZones().size(), kind == MagmaSlam ? 1u : 0u);
    }
}

TEST(EnemyActions, ADashHitsOnceMarksItselfAndOnlyAChargeEndsInAnImpact) {
    for (const auto& [kind, impacts] : {std::pair{WolfPounce, 0u}, std::pair{CorvessaCharge, 1u}}) {
        TestHorde horde;
        const EnemySimAgent& agent = horde.Release(kind, {-4.0f, 0.0f});
        EXPECT_EQ(agent.GloomRemaining, 6.0f);
        horde.Run(0.5f);
        // The dash passes over the champion across several steps, so a single hit shows that he is
        // not struck again on each of them.
        ASSERT_EQ(horde.PlayerHits.size(), 1u);
        EXPECT_EQ(horde.PlayerHits[0].CcKind, kind == CorvessaCharge ? PlayerCcKind::Knockback : PlayerCcKind::None);
        ASSERT_EQ(horde.Attacks.size(), impacts);
        EXPECT_TRUE(impacts == 0 || Approximately(horde.Attacks[0].Damage, 65.0f));
    }
}

TEST(EnemyActions, ADoubleDashSwervesBackAtTheChampion) {
    TestHorde horde;
    horde.Release(DrevikDoubleDash, {-4.0f, 0.0f});
    horde.Run(0.6f);
    ASSERT_EQ(horde.Warnings.size(), 2u);
    // Having run past him, the enemy heads back west but turned by 22 degrees: cos 22° = 0.9272
    // and sin 22° = 0.3746.
    EXPECT_THAT(horde.Warnings[1].Direction, Near(Vec2{-0.9272f, -0.3746f}, 1e-3f));
    EXPECT_EQ(horde.PlayerHits.size(), 2u);
}

TEST(EnemyActions, AWallEndsADoubleDashForGood) {
    TestHorde horde(WallMap());
    const EnemySimAgent& agent = horde.Release(DrevikDoubleDash, {-1.0f, 0.0f});
    horde.Run(0.6f);
    EXPECT_THAT(agent.Position, Near(Vec2{3.25f, 0.0f}));
    // Only the warning for the first dash exists, so the second was dropped and not just cut
    // short.
    EXPECT_EQ(horde.Warnings.size(), 1u);
}

TEST(EnemyActions, ALeapSlowsOnlyAChampionNearItsLanding) {
    for (const auto& [sidestep, hits] : {std::pair{3.1f, 1u}, std::pair{3.3f, 0u}}) {
        TestHorde horde;
        const EnemySimAgent& agent = horde.Release(HaldruneLeap, {-8.0f, 0.0f});
        // He moves after the landing point is fixed, so the leap still comes down at the origin
        // and only his distance from it decides the hit.
        horde.PlayerPos = {0.0f, sidestep};
        horde.Step(0.19f);
        // After 0.19 s the enemy is halfway along its 8 units, so the next step of 0.2 s is sure
        // to include the landing.
        EXPECT_THAT(agent.Position, Near(Vec2{-4.0f, 0.0f}));
        horde.Step(0.2f);
        EXPECT_THAT(horde.Attacks.at(0).Origin, Near(Vec2{}));
        EXPECT_EQ(horde.Attacks.at(0).HitEffect.SlowFactor, 0.3f);
        EXPECT_EQ(horde.PlayerHits.size(), hits);
    }
}

TEST(EnemyActions, ChannelsTickFourTimesAndOnlyTheBeamTurns) {
    struct Case {
        EnemyAttackKind kind;
        float sidestep;
        std::size_t ticks;
        float turnedDeg;
    };
    // At a sidestep of 5 the champion stands 45 degrees off, and the beam turns just 12 in its
    // whole channel, too little to reach him. The breath keeps its direction, and its edge lies
    // between 3.7 and 4.0.
    for (const auto& [kind, sidestep, ticks, turnedDeg] : {
             Case{OthMarrekBeam, 0.0f, 4, 0.0f},
             Case{OthMarrekBeam, 5.0f, 0, 12.0f},
             Case{DragonBreath, 3.7f, 4, 0.0f},
             Case{DragonBreath, 4.0f, 0, 0.0f},
         }) {
        TestHorde horde;
        const EnemySimAgent& agent = horde.Release(kind, {-5.0f, 0.0f});
        horde.PlayerPos = {0.0f, sidestep};
        horde.Run(1.0f);
        EXPECT_EQ(horde.PlayerHits.size(), ticks);
        EXPECT_THAT(agent.ActionDir, Near(RotateDegrees(East, turnedDeg), 0.005f));
        EXPECT_EQ(agent.ActionState, EnemyActionState::None);
    }
}

TEST(EnemyActions, ABeamStopsAtAWall) {
    TestHorde horde(WallMap());
    Vec2 end{};
    horde.On(horde.Sim.OnEnemyBeamTick, [&](int, Vec2, Vec2 to, float, EnemyVfxTheme) { end = to; });
    horde.Release(OthMarrekBeam, {-5.0f, 0.0f});
    horde.Step();
    // The beam ends at the wall face, while the dash above stops its enemy at 3.25, short of the
    // same wall.
    EXPECT_THAT(end, Near(Vec2{4.0f, 0.0f}));
}

TEST(EnemyActions, ATunnellerSurfacesUnderTheChampionOrWhenTimeIsUp) {
    struct Case {
        float start, surfacesAt;
        std::size_t hits;
    };
    // The near one comes up 2.4 units before the champion and hits. The far one has covered 9
    // units when its time runs out and surfaces well away from him.
    for (const auto& [start, surfacesAt, hits] : {Case{-6.0f, -2.4f, 1}, Case{-20.0f, -11.0f, 0}}) {
        TestHorde horde;
        const EnemySimAgent& agent = horde.Release(YshTarraBurrow, {start, 0.0f});
        EXPECT_TRUE(agent.IsBurrowed);
        horde.Run(1.6f);
        EXPECT_FALSE(agent.IsBurrowed);
        EXPECT_GT(agent.GloomRemaining, 0.0f);
        // The tolerance leaves room for the distance tunnelled within one step.
        EXPECT_NEAR(horde.Attacks.at(0).Origin.x, surfacesAt, 0.07f);
        EXPECT_EQ(horde.PlayerHits.size(), hits);
    }
}

TEST(Baron, BurrowsAfterAChampionWhoKeepsAway) {
    TestHorde horde;
    const EnemySimAgent& baron = horde.Spawn(Preset(EnemyArchetypeId::BossBaronGrummoth), {40.0f, 0.0f});
    horde.Run(2.45f);
    EXPECT_FALSE(baron.IsBurrowed);
    horde.Run(0.85f);
    EXPECT_TRUE(baron.IsBurrowed);
    // Burrowing itself does not move him; the new position is set only when he surfaces.
    EXPECT_EQ(baron.Position.x, 40.0f);
    horde.Run(0.1f);
    EXPECT_NEAR(Length(baron.Position), 16.5f, 1e-3f);
    // The warning must mark the very spot where he comes up, so this comparison is exact.
    EXPECT_EQ(baron.Position, horde.Warnings.at(0).Origin);
    EXPECT_EQ(horde.Attacks.at(0).Kind, BaronTentacleSlam);
    EXPECT_FLOAT_EQ(horde.Attacks.at(0).Damage, 64.0f);
}

TEST(Baron, NeverSurfacesNearTheFountain) {
    ArenaMapData map = OpenMap();
    // Asking for the fountain itself moves the point out to a ring 22 units away.
    EXPECT_NEAR(Distance(PickSafeBaronEmergencePos(map, map.FountainCenter, 2.5f), map.FountainCenter), 22.0f, 1e-3f);
    map.FountainRadius = 30.0f; // no ring clears this one
    // Even when no candidate passes, a definite position comes back, so the caller still has a
    // place to surface.
    EXPECT_THAT(PickSafeBaronEmergencePos(map, map.FountainCenter, 2.5f), Near(Vec2{-14.655f, -14.655f}, 0.01f));
}

} // namespace
} // namespace Tarnwick::Core
