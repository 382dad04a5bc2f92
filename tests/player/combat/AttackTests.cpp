/*
 * Checks what the champion's attacks send out: shots, area hits, pulls and the movement that goes
 * with them. Tests either act as the player or raise the combat logic's impact events directly,
 * then let frames pass and look at the recorded shots and hits. Delayed effects are checked from
 * both sides, with nothing just before they are due and a hit just after. The ReentrantHits tests
 * call back into the champion from within his own callbacks, where lists may change while they are
 * being worked through.
 */
#include "core/horde/HordeSimulationCore.h"
#include "player/combat/ChampionFixture.h"
#include "player/projectiles/ProjectilePool.h"

namespace Tarnwick::Player {
namespace {

namespace Slots = Core::SpellSlots;
using Core::PlayerHitEffect;
using testing::ElementsAre;
using testing::Field;
using Testing::Near;
using Attacks = ChampionTest;

TEST_F(Attacks, OnlyTheThirdBoltPiercesAndKnocksBack) {
    input.SetTouchBasicHeld(true, {1.0f, 0.0f});
    ASSERT_TRUE(Game.RunUntil([this] { return shots.size() == 3; }));
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(shots[index].Piercing, index == 2);
        EXPECT_EQ(shots[index].Knockback, index == 2);
        EXPECT_EQ(shots[index].AppliesGloom, index == 2);
    }
}

TEST_F(Attacks, AShadowVolleyFlanksTheBoltAtAShareOfItsDamage) {
    logic.Augments().ShadowVolley = true;
    // A bolt damage of 0 means that none was set, so the side bolts take 62% of the main 10, which
    // is 6.2. A damage of 4 is used as it is.
    for (const auto& [ownDamage, expected] : {std::pair{0.0f, 6.2f}, {4.0f, 4.0f}}) {
        shots.clear();
        logic.OnAttackImpactReady.Raise({.Direction = {0.0f, 1.0f},
                                         .TriggersShadowVolley = true,
                                         .ShadowVolleyBoltDamage = ownDamage,
                                         .Damage = 10.0f});
        Game.RunFrames();
        ASSERT_EQ(shots.size(), 3U);
        // The main bolt comes first in the list, followed by the left and right ones.
        EXPECT_NEAR(YawOf(ToGround(shots[1].Direction)), -16.0f, 0.01f);
        EXPECT_NEAR(YawOf(ToGround(shots[2].Direction)), 16.0f, 0.01f);
        EXPECT_FLOAT_EQ(shots[1].Damage, expected);
        EXPECT_TRUE(shots[2].Piercing && !shots[2].AppliesGloom);
    }
}

TEST_F(Attacks, ASpellOfNoSlotLandsNothing) {
    // Slot 7 is none of the four. The dive variant must not move him either, hence the check of
    // his position.
    for (const bool isRecastDive : {false, true}) {
        logic.OnSpellImpactReady.Raise({.SpellSlot = 7, .IsRecastDive = isRecastDive, .Damage = 1.0f, .Radius = 1.0f});
    }
    Game.RunSeconds(1.0f);
    EXPECT_TRUE(shots.empty() && hits.empty() && visuals.empty());
    EXPECT_EQ(Position(), Vec3(0.0f));
}

TEST_F(Attacks, AWallInFrontOfTheMuzzleTakesTheShot) {
    // The rock covers 0.8 to 4.8 along the x axis, so it begins right in front of the champion at
    // the origin.
    map.Obstacles.push_back({.Label = "Rock", .Center = {2.8f, 0.0f}, .Radius = 2.0f});
    std::vector<ProjectileFxEvent> events;
    champion.OnProjectileFx = [&](ProjectileFxEvent event, auto...) { events.push_back(event); };
    Cast(Slots::R);
    Game.RunSeconds(0.3f);
    // An impact is the only event: the shot is used up before it ever launches.
    EXPECT_THAT(events, ElementsAre(ProjectileFxEvent::Impact));
    EXPECT_TRUE(shots.empty());
}

TEST_F(Attacks, ADashStrikePullsAndThenHitsAhead) {
    std::string order;
    champion.OnPullEnemies = [&](Vec3, float, float) { order += "pull "; };
    // The word tells the order: "late" would appear if the area hit had been raised before the
    // cones were asked for.
    champion.OnBlastConeHitQuery = [&](Vec3, float) { order += hits.empty() ? "cones" : "late"; };
    DashEast();
    Game.RunSeconds(0.2f);
    AttackEastOnce();
    ASSERT_TRUE(Game.RunUntil([this] { return !hits.empty(); }, 0.2f));
    EXPECT_EQ(order, "pull cones");
    EXPECT_TRUE(hits[0].IsDashStrike && !hits[0].IsSpell);
    EXPECT_THAT(hits[0].Position, Near(Position() + Axis::Right * 1.6f));
}

TEST_F(Attacks, APerfectDashStopsTimeAndEarnsACleave) {
    DashEast();
    // Being hit in the middle of the dash is what makes it perfect.
    champion.ApplyEnemyHit(PlayerHitEffect::SimpleDamage(10.0f));
    EXPECT_TRUE(time.IsInHitstop());
    Game.RunSeconds(0.6f);
    AttackEastOnce();
    ASSERT_TRUE(Game.RunUntil([this] { return !hits.empty(); }, 0.3f));
    EXPECT_TRUE(hits[0].IsEmpoweredBasic);
    // The empowered strike is centred 2.4 ahead, where the plain dash strike lies at 1.6.
    EXPECT_THAT(hits[0].Position, Near(Position() + Axis::Right * 2.4f));
}

TEST_F(Attacks, TripleSorrowindFansOutWeakerSideWavesThatAllFear) {
    logic.Augments().TripleSorrowind = true;
    logic.Doom().AddDoom(1.0f);
    Cast(Slots::Q, {0.0f, 5.0f});
    Game.RunSeconds(0.2f);
    ASSERT_EQ(shots.size(), 3U);
    // The waves come from left to right, so the full one is shots[1]. In the volley above, the
    // main bolt comes first.
    EXPECT_NEAR(YawOf(ToGround(shots[0].Direction)), -24.0f, 0.01f);
    EXPECT_NEAR(YawOf(ToGround(shots[2].Direction)), 24.0f, 0.01f);
    EXPECT_FLOAT_EQ(shots[0].Damage / shots[1].Damage, 0.58f);
    EXPECT_FLOAT_EQ(shots[2].Radius / shots[1].Radius, 0.88f);
    EXPECT_THAT(shots, testing::Each(Field(&ProjectileShot::TriggersFear, true)));
}

TEST_F(Attacks, AGravityWellEruptsTwiceWithinRangeAndFearsOnce) {
    float pulled = 0.0f;
    champion.OnPullEnemies = [&](Vec3, float, float metres) { pulled += metres; };
    logic.Augments().GravityWell = true;
    logic.Doom().AddDoom(1.0f);
    // The aim is 20 away but the zone lands at 15, the limit of its range.
    Cast(Slots::E, {0.0f, 20.0f});
    Game.RunSeconds(2.0f);
    ASSERT_THAT(hits, ElementsAre(Field(&PlayerSpellHitArgs::TriggersFear, true),
                                  Field(&PlayerSpellHitArgs::TriggersFear, false)));
    EXPECT_THAT(hits[1].Position, Near(Vec3{0.0f, 0.0f, 15.0f}));
    EXPECT_FLOAT_EQ(hits[1].Damage / hits[0].Damage, 0.55f);
    // A frame is a sixtieth of a second, so each pulls by 0.12.
    EXPECT_NEAR(pulled, 6.96f, 0.001f); // 58 frames at 7.2 m/s
}

TEST_F(Attacks, AZoneStopsShortOfAWall) {
    BuildWall(5, 2);
    Cast(Slots::E);
    Game.RunSeconds(1.0f);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_NEAR(hits[0].Position.x, 4.2f, 0.5f);
}

TEST_F(Attacks, APhantomDecoyBurstsWhereTheDashBegan) {
    logic.Augments().PhantomWakeStacks = 2;
    DashEast();
    // The burst falls between 0.4 and 0.5 s. He has left by then, so the hit at the origin proves
    // that the decoy kept its place.
    Game.RunSeconds(0.4f);
    EXPECT_TRUE(hits.empty());
    Game.RunSeconds(0.1f);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_THAT(hits[0].Position, Near(Vec3{}));
    EXPECT_FLOAT_EQ(hits[0].Damage, 62.0f);
}

TEST_F(Attacks, APauseHoldsFusesAndIgnoresPresses) {
    Cast(Slots::E);
    Game.RunSeconds(0.3f);
    time.PushPause("shop");
    // Presses during a pause must be dropped and not stored, or the cast and the dash would follow
    // once it ends.
    Cast(Slots::W);
    DashEast();
    Game.RunSeconds(1.0f);
    time.PopPause("shop");
    // The fuse has now burned for 0.5 s and at the next check for 0.7 s. The paused second must
    // not count, or the hit would already be here.
    Game.RunSeconds(0.2f);
    EXPECT_TRUE(hits.empty());
    Game.RunSeconds(0.2f);
    EXPECT_THAT(hits, ElementsAre(Field(&PlayerSpellHitArgs::SpellSlot, Slots::E)));
    EXPECT_EQ(Position(), Vec3(0.0f));
}

TEST_F(Attacks, DeathPutsOutTheFusesAndANewRunStartsClean) {
    Cast(Slots::E);
    Game.RunSeconds(0.3f);
    champion.ApplyEnemyHit(PlayerHitEffect::SimpleDamage(9999.0f));
    // A dead champion must neither hit nor leap, so hits stay empty and he remains at the origin.
    champion.FireOverdriveShockwave();
    champion.TriggerBlastLeap({1.0f, 0.0f, 0.0f});
    Game.RunSeconds(1.0f);
    // No frame runs between this and the reset, so a shot launched here would still be live for
    // the reset to clear.
    champion.FireQuorvelEcho({}, Axis::Right, 1.0f);

    logic.ResetRun();
    champion.ResetForNewRun();
    EXPECT_EQ(champion.Projectiles().LiveCount(), 0);
    Game.RunSeconds(1.0f);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(Position(), Vec3(0.0f));
}

TEST_F(Attacks, TheShotsGoWithTheChampion) {
    champion.FireQuorvelEcho({}, Axis::Right, 1.0f);
    champion.Object().Destroy();
    Game.RunFrames(3);
    // The pool is a scene object of its own and would stay behind unless the champion took it with
    // him.
    EXPECT_EQ(Game.GetScene().Find("ZarnProjectilePool"), nullptr);
}

using ReentrantHits = ChampionTest;

TEST_F(ReentrantHits, AKillInTheMiddleOfABlastFiresTheShockwaveAndEchoes) {
    Core::HordeSimulationCore horde(map);
    const auto minion = Core::EnemyArchetypeDefinition::CreatePreset(Core::EnemyArchetypeId::MeleeMinion);
    for (int index = 0; index < 60; ++index) {
        // Even indices form a ring of 30 at radius 2 and odd ones a ring of 30 at 5.5, every 6
        // degrees in turn.
        horde.SpawnEnemy(minion, DirectionOfYaw(6.0f * static_cast<float>(index)) * (index % 2 == 0 ? 2.0f : 5.5f));
    }
    horde.Step(0.001f, {});
    const Connection onDeath = horde.OnEnemyDied.Connect([this](const auto& death) {
        logic.Massacre().RegisterKill(true, false);
        champion.FireQuorvelEcho(ToWorld(death.Position), {}, 1.0f);
    });
    const Connection onOverdrive =
        logic.Massacre().OnOverdriveShockwaveTriggered.Connect([this] { champion.FireOverdriveShockwave(); });
    // The hit is noted before the damage is dealt, since the kills can raise the shockwave, and so
    // this callback, again before it returns. That keeps the blast at hits[0] and the shockwave at
    // hits[1].
    champion.OnAreaHit = [&](const PlayerSpellHitArgs& hit) {
        hits.push_back(hit);
        horde.DamageInRadius(ToGround(hit.Position), hit.Radius, {.Damage = 9999.0f});
    };

    Cast(Slots::W);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_FLOAT_EQ(hits[1].Damage, 44.0f);
    EXPECT_EQ(horde.ActiveCount(), 0);
    Game.RunSeconds(0.5f);
    // One echo for each of the 60 enemies: none was missed, and none died twice although one
    // damage call ran inside another.
    EXPECT_EQ(shots.size(), 60U);
}

TEST_F(ReentrantHits, ADiveThatLandsOnAConeStillHitsAndThenLeaps) {
    champion.OnBlastConeHitQuery = [this](Vec3 center, float) {
        // Only a query at ground height sets off the leap. The cone is placed one step behind him,
        // so the leap carries him forward, from z = 0 to 14.
        if (center.y == 0.0f) {
            champion.TriggerBlastLeap(center - Axis::Forward);
        }
    };
    Dive({10.0f, 0.0f});
    Game.RunSeconds(1.5f);
    // The leap starts while the landing is still being worked out, yet the dive's own hit must
    // come, and at the landing point.
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_THAT(hits[0].Position, Near(Vec3{10.0f, 0.0f, 0.0f}));
    EXPECT_THAT(Position(), Near(Vec3{10.0f, 0.0f, 14.0f}));
}

TEST_F(ReentrantHits, AnEruptionMayResetTheRun) {
    champion.OnAreaHit = [this](const PlayerSpellHitArgs& hit) {
        hits.push_back(hit);
        champion.ResetForNewRun();
    };
    logic.Augments().GravityWell = true;
    // Three zones that would each erupt twice make six hits. The first one resets the run from
    // inside the callback, so the other five must vanish while the zones are still being gone
    // through.
    for (int count = 0; count < 3; ++count) {
        logic.OnSpellImpactReady.Raise({.SpellSlot = Slots::E, .Damage = 1.0f, .Radius = 1.0f});
    }
    Game.RunSeconds(2.0f);
    EXPECT_EQ(hits.size(), 1U);
}

} // namespace
} // namespace Tarnwick::Player
