/*
 * Raises attack events on the simulation, or launches projectiles directly, and checks what comes
 * back through the rig's lists of hits, impacts and warnings. Some results appear while the event
 * is being raised; others need frames to run until a shell lands or a projectile arrives. The
 * lists keep growing, so a test clears one when only later entries matter. The last test calls the
 * cone and line checks alone, without a host.
 */
#include "horde/HordeRig.h"
#include "support/Matchers.h"

namespace Tarnwick::Horde {
namespace {

using Testing::Near;
using enum Core::EnemyAttackKind;

struct EnemyAttacks : HordeRig {
    /// From four metres west of the champion, aimed at him.
    void Attack(Core::EnemyAttackKind kind) {
        // One event carries a value for each shape, so the same call can serve every kind in the
        // table. The champion stands 4 metres away, inside both the radius of 5 and the length of
        // 8.
        Host.Sim().OnEnemyAttackExecuted.Raise({.Kind = kind,
                                                .Origin = {-4, 0},
                                                .Direction = {1, 0},
                                                .Damage = 100.0f,
                                                .Radius = 5.0f,
                                                .Length = 8.0f,
                                                .Width = 2.0f,
                                                .ConeAngleDeg = 90.0f,
                                                .HitEffect = {.Damage = 100.0f}});
    }
    std::span<const EnemyProjectile> Projectiles() { return Host.Projectiles().Flights().Active(); }
};

TEST_F(EnemyAttacks, EachKindHitsShowsFiresAndSummonsAsItShould) {
    struct Case {
        Core::EnemyAttackKind Kind;
        std::size_t Hits, Impacts, Projectiles, Warnings;
        int Summoned;
    };
    // Columns are hits, impacts, projectiles, warnings and summoned enemies, counted before a
    // frame runs. That is why an orb shows one projectile and no hit, while a melee strike has
    // already landed.
    const Case cases[]{
        {MeleeStrike, 1, 0, 0, 0, 0},      {CasterOrb, 0, 0, 1, 0, 0},          {CannonMortar, 1, 1, 0, 0, 0},
        {GolemSlam, 1, 1, 0, 0, 0},        {BossCharge, 0, 1, 0, 0, 0},         {BossOrbNova, 0, 1, 10, 0, 0},
        {BossSummon, 0, 1, 0, 0, 3},       {AcidSpit, 0, 0, 1, 1, 0},           {MechaCleave, 1, 1, 0, 0, 0},
        {YshTarraBurrow, 0, 1, 0, 0, 0},   {YshTarraPreySeeker, 0, 0, 3, 0, 0}, {OthMarrekQuarn, 1, 4, 0, 0, 0},
        {DragonBreath, 0, 3, 0, 0, 0},     {DragonMeteor, 1, 1, 0, 3, 0},       {DragonWingGust, 1, 1, 10, 0, 0},
        {BaronAcidBarrage, 0, 0, 3, 3, 0}, {BaronVoidSwarm, 0, 1, 10, 0, 4},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.Kind));
        // A new run removes the projectiles and summoned enemies of the previous row. The rig's
        // lists belong to the test and must be cleared separately, after the restart so that they
        // start empty.
        Host.StartNewRun();
        Hits.clear();
        Impacts.clear();
        Warnings.clear();
        Attack(expected.Kind);
        EXPECT_EQ(Hits.size(), expected.Hits);
        EXPECT_EQ(Impacts.size(), expected.Impacts);
        EXPECT_EQ(Projectiles().size(), expected.Projectiles);
        EXPECT_EQ(Warnings.size(), expected.Warnings);
        EXPECT_EQ(Host.Sim().ActiveCount(), expected.Summoned);
    }
}

TEST_F(EnemyAttacks, AWallSheltersTheChampionAndCutsALineShort) {
    // The wall covers x from -1.6 to -0.8, between the attacker at -4 and the champion at 0.
    Map.Obstacles.push_back({.Center = {-1.2f, 0}, .Radius = 0.4f});
    Attack(OthMarrekQuarn);
    // In the open this line attack makes four impacts and one hit. Here it stops after the first
    // impact, and the final check on the hits covers this attack as well as the slam.
    EXPECT_EQ(Impacts.size(), 1U);
    Attack(GolemSlam);
    EXPECT_TRUE(Hits.empty());
}

TEST_F(EnemyAttacks, FromWaveTwelveASecondShellLandsWhereTheChampionIsHeading) {
    Host.GetPlayerVelocity = [] { return Vec2{0, 4}; };
    Host.Waves().JumpToWaveForTest(11);
    Attack(CannonMortar);
    EXPECT_TRUE(Warnings.empty());

    Host.Waves().JumpToWaveForTest(12);
    Attack(CannonMortar);
    // The first shell hits as soon as the event is raised. Dropping that hit leaves only the
    // second shell's to be checked.
    Hits.clear();
    Game.RunSeconds(0.5f);
    EXPECT_TRUE(Hits.empty());
    Game.RunSeconds(0.1f);
    // The champion's speed is 4, so 1.8 metres is where he would be after 0.45 seconds. His
    // transform never moves, yet the blast still reaches him at the origin, with 85 of the 100
    // damage.
    EXPECT_THAT(Impacts.back().Position, Near(Vec2{0, 1.8f}));
    EXPECT_FLOAT_EQ(Hits.at(0).Damage, 85.0f);
}

TEST_F(EnemyAttacks, AnOrbEndsOnTheChampionAndATornadoHitsOnceAndFliesOn) {
    Attack(CasterOrb);
    Attack(DrevikTornado);
    Game.RunSeconds(0.8f);
    // Both start 4 metres away and both have struck by now. Two hits in all mean that the tornado,
    // still in flight, struck only once.
    ASSERT_EQ(Hits.size(), 2U);
    EXPECT_THAT(Hits[0].KnockbackDir, Near(Vec2{1, 0}));
    ASSERT_EQ(Projectiles().size(), 1U);
    EXPECT_EQ(Projectiles()[0].Kind, EnemyProjectileKind::PiercingTornado);
}

TEST_F(EnemyAttacks, AnOrbDealsPlainDamageThatADashCanMakePerfect) {
    Host.Projectiles().SpawnOrb({-4, 0}, {}, 10.0f, 0.5f, 30.0f);
    Host.Projectiles().SpawnOrb({0, 9}, {0, 1}, 10.0f, 0.5f, 20.0f, 0.05f, Core::EnemyVfxTheme::ToxicAcid);
    ASSERT_EQ(Projectiles().size(), 2U);
    EXPECT_EQ(Projectiles()[0].Kind, EnemyProjectileKind::EnergyOrb);
    // No lifetime was given for this orb, so it gets the default. The other asked for 0.05 seconds
    // and is raised to 0.15.
    EXPECT_EQ(Projectiles()[0].Lifetime, 2.4f);
    EXPECT_EQ(Projectiles()[0].Theme, Core::EnemyVfxTheme::ChaosFire);
    EXPECT_EQ(Projectiles()[1].Lifetime, 0.15f);
    EXPECT_EQ(Projectiles()[1].Theme, Core::EnemyVfxTheme::ToxicAcid);

    // At speed 10 the first orb covers 5 metres in this time, enough for the 4 to the champion,
    // and the second runs out of life. Neither may remain at the end.
    Game.RunSeconds(0.5f);
    ASSERT_EQ(Hits.size(), 1U);
    EXPECT_EQ(Hits[0].Damage, 30.0f);
    EXPECT_TRUE(Hits[0].CanTriggerPerfectDash);
    EXPECT_FALSE(Hits[0].IsHazardDot);
    EXPECT_EQ(Hits[0].CcKind, Core::PlayerCcKind::None);
    EXPECT_EQ(Hits[0].KnockbackSpeed, 0.0f);
    EXPECT_THAT(Hits[0].KnockbackDir, Near(Vec2{1, 0}));
    EXPECT_TRUE(Projectiles().empty());
}

TEST_F(EnemyAttacks, TheShortTickReportsTheDamageOfEachHitAndWhetherADashCouldBePerfect) {
    Host.Projectiles().SpawnOrb({-2, 0}, {1, 0}, 10.0f, 0.5f, 30.0f);
    Host.Projectiles().Flights().SpawnProjectile(
        {2, 0}, {-1, 0}, {.Kind = EnemyProjectileKind::PiercingTornado, .Speed = 10.0f, .Radius = 0.5f}, {},
        Core::PlayerHitEffect::SimpleDamage(12.0f, false));
    std::vector<std::pair<float, bool>> reported;
    // Ten steps of 0.05 seconds carry each projectile 5 metres, past the champion 2 metres away.
    // The tornado overlaps him for several steps but must be reported once.
    for (int step = 0; step < 10; ++step) {
        Host.Projectiles().Tick(0.05f, {}, 0.72f,
                                [&](float damage, bool perfectDash) { reported.emplace_back(damage, perfectDash); });
    }
    // The two close in from opposite sides at equal speed, so the order of their reports is left
    // open.
    EXPECT_THAT(reported, testing::UnorderedElementsAre(std::pair{30.0f, true}, std::pair{12.0f, false}));
    // Whoever asks for the short report takes the hits: the host must not apply them a second time.
    EXPECT_TRUE(Hits.empty());

    // A hit with nobody to hear it is spent all the same.
    Host.Projectiles().SpawnOrb({0, 0}, {1, 0}, 10.0f, 0.5f, 30.0f);
    // The tornado may still be flying, so the new orb's end is measured against this count rather
    // than against zero.
    const std::size_t flying = Projectiles().size();
    EXPECT_NO_THROW(Host.Projectiles().Flights().Tick(0.05f, {}, 0.72f, {}));
    EXPECT_EQ(Projectiles().size(), flying - 1);
    EXPECT_TRUE(Hits.empty());
}

TEST_F(EnemyAttacks, AFissionBoltSplitsAtAWallIntoDartsThatWaitForTheNextTick) {
    Map.Obstacles.push_back({.Center = {-1, 0}, .Radius = 1.0f});
    int wallHits = 0;
    Host.OnEnemyProjectileWallHit = [&](Vec3) { ++wallHits; };
    Attack(OthMarrekFission);
    // Stopping on the very frame of the wall hit shows the darts where they were born. Had they
    // moved in that same tick, the position check below would fail.
    ASSERT_TRUE(Game.RunUntil([&] { return wallHits > 0; }));

    ASSERT_EQ(Projectiles().size(), 2U);
    // The wall's near face is at x = -2, so the darts start 0.4 metres in front of it and not
    // inside it.
    EXPECT_THAT(Projectiles()[0].Pos, Near(Vec2{-2.4f, 0}, 1e-3f));
    // The bolt flies at 14.2 and a dart at 1.12 times that, which is 15.904, at right angles to
    // the bolt's course.
    EXPECT_THAT(Projectiles()[0].Vel, Near(Vec2{0, 15.904f}, 1e-3f));
    EXPECT_FLOAT_EQ(Projectiles()[1].HitEffect.Damage, 85.0f);
}

TEST_F(EnemyAttacks, AFissionBoltInTheOpenSplitsJustPastHalfItsLife) {
    int splits = 0;
    // The callback named for wall hits also reports a split in the open, which is what this
    // counts.
    Host.OnEnemyProjectileWallHit = [&](Vec3) { ++splits; };
    Host.Sim().OnEnemyAttackExecuted.Raise(
        {.Kind = OthMarrekFission, .Origin = {-4, 0}, .Direction = {-1, 0}, .HitEffect = {.Damage = 100.0f}});
    Game.RunSeconds(0.95f);
    EXPECT_EQ(splits, 0);
    ASSERT_EQ(Projectiles().size(), 1U);

    Game.RunSeconds(0.02f);
    EXPECT_EQ(splits, 1);
    ASSERT_EQ(Projectiles().size(), 2U);
    // The first dart turns left of the bolt's heading. Flying west that is negative y; in the wall
    // test, flying east, it was positive y.
    EXPECT_THAT(Projectiles()[0].Vel, Near(Vec2{0, -15.904f}, 1e-3f));
    EXPECT_THAT(Projectiles()[1].Vel, Near(Vec2{0, 15.904f}, 1e-3f));
    // About 0.962 seconds of flight at 14.2 puts the split near x = -17.66. The tolerance allows
    // for the frame on which it happens.
    EXPECT_NEAR(Projectiles()[0].Pos.x, -4.0f - 14.2f * 0.962f, 0.25f);
}

TEST_F(EnemyAttacks, AGlobuleLeavesAPoolUnlessTheRunRestartsUnderIt) {
    Attack(AcidSpit);
    Game.RunSeconds(0.65f);
    ASSERT_EQ(Host.Sim().ActiveHazardZones().size(), 1U);
    EXPECT_FLOAT_EQ(Host.Sim().ActiveHazardZones()[0].DamagePerTick, 24.0f);

    Host.StartNewRun();
    // The handler restarts the run from inside a hit, while projectiles are being updated. The
    // update must survive its own list being emptied, and the globule of the ended run must not
    // leave a pool in the new one.
    Host.OnPlayerHitByEnemy = [this](const auto&) { Host.StartNewRun(); };
    Attack(AcidSpit);
    Attack(BossOrbNova);
    Game.RunSeconds(0.7f);
    EXPECT_TRUE(Projectiles().empty());
    EXPECT_TRUE(Host.Sim().ActiveHazardZones().empty());
}

TEST_F(EnemyAttacks, AVolatileEliteAlwaysBurstsButHitsOnlyNearby) {
    // Both deaths make an impact, but only the nearer one hurts, so the limit of the burst lies
    // between 3.5 and 3.7 metres.
    for (const float distance : {3.5f, 3.7f}) {
        Kill(Spawn(Core::EnemyArchetypeId::MeleeMinion, {distance, 0}, Core::EliteModifier::Volatile).Id);
    }
    EXPECT_EQ(Impacts.size(), 2U);
    ASSERT_EQ(Hits.size(), 1U);
    EXPECT_EQ(Hits[0].Damage, 45.0f);
}

TEST(EnemyAttackShapes, AllowForTheChampionsBody) {
    // A champion slightly behind the tip still counts, because his body overlaps it.
    EXPECT_TRUE(IsPlayerInForwardCone({}, {1, 0}, 3.0f, 60.0f, {-0.4f, 0}));
    // With no direction given the cone points along positive x. A reach of 3 also catches a centre
    // at 3.4, again because of the body.
    EXPECT_TRUE(IsPlayerInForwardCone({}, {}, 3.0f, 60.0f, {3.4f, 0}));
    // This point lies at about 33 degrees, outside the 30 on either side of the axis. It is only
    // some 0.13 metres out, so the sides of the cone make no allowance for the body.
    EXPECT_FALSE(IsPlayerInForwardCone({}, {1, 0}, 3.0f, 60.0f, {2, 1.3f}));
    // The body widens the line beyond its half width of 1 and lengthens it beyond 5, but the next
    // check shows that half a metre behind the start is out.
    EXPECT_TRUE(IsPlayerInForwardLine({}, {0, 1}, 5.0f, 2.0f, {-1.4f, 5.4f}));
    EXPECT_FALSE(IsPlayerInForwardLine({}, {0, 1}, 5.0f, 2.0f, {0, -0.5f}));
}

} // namespace
} // namespace Tarnwick::Horde
