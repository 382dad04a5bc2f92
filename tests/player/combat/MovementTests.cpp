/*
 * Moves the champion by stick, key, dash, leap and dive, and checks where its body and ground
 * marks end up. A test typically sets input or calls the champion, runs some frames and reads
 * position, velocity or the recorded hits. The expected numbers rest on a frame of 1/60 second and
 * a full walking speed of 8 metres per second, so a change to either shifts the walking results.
 */
#include "player/combat/ChampionFixture.h"

namespace Tarnwick::Player {
namespace {

using Core::PlayerCcKind;
using Testing::Near;
using Movement = ChampionTest;

TEST_F(Movement, WalksAsFarAsTheStickTiltsAndTurnsAtAFixedRate) {
    Game.Feed().SetLeftStick({0.5f, 0.0f});
    Game.RunFrames(2);
    // The body turns 18 degrees a frame: two frames give 36, and five would reach the stick's 90.
    EXPECT_NEAR(YawOf(ToGround(champion.GetTransform().Forward())), 36.0f, 0.1f);
    Game.RunFrames(58);
    EXPECT_THAT(Position(), Near(Vec3{4.0f, 0.0f, 0.0f}, 0.001f));
    EXPECT_THAT(champion.GetTransform().Forward(), Near(Axis::Right));

    Game.GetTime().SetTimeScale(0.0f);
    Game.RunFrames();
    // A frame without time moves nothing, yet the walking velocity must still read 4 and not 0.
    EXPECT_THAT(champion.Velocity2D(), Near(Vec2{4.0f, 0.0f}, 0.001f));
}

TEST_F(Movement, ABasicWindupSlowsTheWalkAndLungesWhileASpellRoots) {
    Game.Feed().Press(Engine::Key::W);
    AttackEastOnce();
    // The walk north drops from 8 to 4.4 during the windup, and the lunge adds 1.8 to the east.
    EXPECT_THAT(champion.Velocity2D(), Near(Vec2{1.8f, 4.4f}, 0.001f));

    Game.RunSeconds(0.5f);
    Cast(Core::SpellSlots::Q);
    Game.RunFrames();
    EXPECT_EQ(champion.Velocity2D(), Vec2(0.0f));
}

TEST_F(Movement, ADashFollowsTheStickOrElseTheAim) {
    DashEast();
    Game.RunSeconds(2.0f);
    EXPECT_GT(Position().x, 3.0f);

    Game.Feed().SetLeftStick({0.0f, -0.3f});
    DashEast();
    // The tilt of 0.3 gives only a direction, which is brought to length 1 and goes before the aim
    // to the east.
    EXPECT_THAT(logic.DashDirection(), Near(Vec2{0.0f, -1.0f}));
}

TEST_F(Movement, ADashDoesNotTunnelThroughAThinWall) {
    BuildWall(2, 1);
    DashEast();
    // At a tenth of a second per frame a dash step is long compared with the one-metre wall, so
    // checking only where a step ends could miss it.
    Game.GetTime().SetCaptureRate(10);
    Game.RunFrames(5);
    EXPECT_GT(Position().x, 0.5f);
    EXPECT_LT(Position().x, 1.6f);
}

TEST_F(Movement, FearDrivesTheChampionAwayAndStaysItsHand) {
    Game.Feed().Press(Engine::Key::W);
    champion.ApplyEnemyHit(
        {.Damage = 1.0f, .CcKind = PlayerCcKind::Fear, .CcDuration = 0.6f, .FearSourcePos = {3.0f, 0.0f}});
    AttackEastOnce();
    EXPECT_FALSE(logic.IsInWindup());
    // Fear runs at 4.96, which is 0.62 of full speed, straight away from the source at x = 3. The
    // held W counts for nothing.
    EXPECT_THAT(champion.Velocity2D(), Near(Vec2{-4.96f, 0.0f}, 0.001f));
}

TEST_F(Movement, AKnockUpLiftsTheChampionButNotItsRing) {
    Game.Feed().Press(Engine::Key::W);
    champion.ApplyEnemyHit({.Damage = 1.0f, .CcKind = PlayerCcKind::KnockUp, .CcDuration = 0.5f});
    // 15 frames are halfway through the half-second knock-up; the 17 further down end just past
    // it.
    Game.RunFrames(15);
    EXPECT_THAT(Position(), Near(Vec3{0.0f, 1.65f, 0.0f}, 0.01f));
    EXPECT_NEAR(champion.Object().FindChild("GroundIndicator")->GetTransform().Position().y, 0.018f, 0.001f);
    Game.RunFrames(17);
    EXPECT_NEAR(Position().y, 0.0f, 0.04f);
}

TEST_F(Movement, ALeapClearsAWallUnharmedAndWithoutItsRing) {
    BuildWall(2, 6);
    int puffs = 0;
    champion.OnDashVisual = [&](Vec3) { ++puffs; };
    // The cone lies one metre to the west, so the leap goes east, over the wall from x = 2 to 8.
    champion.TriggerBlastLeap({-1.0f, 0.0f, 0.0f});
    Game.RunFrames(4);
    EXPECT_GT(Position().y, 1.0f);
    EXPECT_FALSE(champion.Object().FindChild("GroundIndicator")->IsActive());
    EXPECT_FALSE(champion.ApplyEnemyHit(Core::PlayerHitEffect::SimpleDamage(50.0f, false)));

    Game.RunFrames(18);
    EXPECT_THAT(Position(), Near(Vec3{14.0f, 0.0f, 0.0f}));
    EXPECT_EQ(puffs, 2);
}

TEST_F(Movement, ALeapFromTheConeItselfGoesTheWayTheChampionFacesOrElseNorth) {
    // Champion and cone share the origin, so there is no direction between them. At pitch 90 the
    // champion looks straight down, its facing has no part along the ground either, and north is
    // what remains.
    for (const auto& [pitch, way] : {std::pair{0.0f, Axis::Right}, {90.0f, Axis::Forward}}) {
        champion.TeleportToWorldPosition({});
        champion.GetTransform().SetRotation(Euler(pitch, 90.0f, 0.0f));
        champion.TriggerBlastLeap({});
        Game.RunSeconds(0.5f);
        EXPECT_THAT(Position(), Near(way * 14.0f)) << pitch;
        EXPECT_THAT(champion.GetTransform().Forward(), Near(way)) << pitch;
    }
}

TEST_F(Movement, ADiveCrossesWallsUpToItsRangeAndHitsWhereItLands) {
    BuildWall(5, 3);
    Dive({30.0f, 0.0f});
    ASSERT_TRUE(Game.RunUntil([this] { return !hits.empty(); }, 0.6f));
    // 30 metres are asked for and 22 given. The wall from 5 to 8 lies on the way and does not
    // shorten the flight.
    EXPECT_THAT(hits[0].Position, Near(Vec3{22.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(hits[0].HeavyKnockback && hits[0].AppliesGloom && hits[0].SpellSlot == Core::SpellSlots::R);
    EXPECT_FALSE(logic.IsRDiving());
    EXPECT_THAT(visuals, testing::ElementsAre(SpellVisual::RCometLaunch, SpellVisual::RDiveTakeOff,
                                              SpellVisual::RDiveCast, SpellVisual::RDiveLanding));

    EXPECT_TRUE(time.IsInHitstop());
    Game.RunFrames(4);
    EXPECT_FALSE(time.IsInHitstop());
}

TEST_F(Movement, ADiveAimedAtItsOwnFeetLandsInTheNextStep) {
    Dive({0.2f, 0.0f});
    EXPECT_TRUE(hits.empty());
    Game.RunFrames();
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_THAT(hits[0].Position, Near(Vec3{0.2f, 0.0f, 0.0f}));
}

TEST_F(Movement, ADashBreaksOffADiveBeforeItLands) {
    Dive({0.0f, 20.0f});
    Game.RunFrames(5);
    DashEast();
    Game.RunSeconds(1.0f);
    EXPECT_TRUE(hits.empty());
    // Five frames plus the one inside DashEast make six of flight, about 0.7 metres each.
    EXPECT_NEAR(Position().z, 4.2f, 0.01f);
    EXPECT_EQ(Position().y, 0.0f);
}

TEST_F(Movement, ATeleportEndsALeap) {
    champion.TriggerBlastLeap({});
    Game.RunFrames(5);
    champion.TeleportToWorldPosition({-20.0f, 7.0f, 3.0f}, {-1.0f, 0.0f});
    Game.RunSeconds(1.0f);
    // The height of 7 is dropped, and a second later nothing of the leap has carried the champion
    // on.
    EXPECT_THAT(Position(), Near(Vec3{-20.0f, 0.0f, 3.0f}));
    EXPECT_THAT(champion.GetTransform().Forward(), Near(-Axis::Right));
}

TEST_F(Movement, GroundMarksGivenLaterAreFoundAndKeptOnTheGround) {
    Engine::SceneObject& body = champion.Object();
    body.FindChild("GroundIndicator")->Destroy();
    Game.RunFrames();
    Engine::SceneObject& ring = body.CreateChild("GroundIndicator");
    ring.GetTransform().SetLocalPosition({5.0f, 5.0f, 5.0f});
    Game.RunFrames();
    EXPECT_THAT(ring.GetTransform().LocalPosition(), Near(Vec3{0.0f, 0.018f, 0.0f}));
}

TEST_F(Movement, AChampionKeepsTheInputRouterItWasGiven) {
    Engine::SceneObject& body = Game.GetScene().CreateObject("Rival");
    auto& router = body.AddComponent<PlayerInputRouter>(Persistence::SettingsData{});
    // The router has to be on the object first; the champion then takes that one instead of adding
    // a second.
    EXPECT_EQ(&body.AddComponent<ZarnCombatController>(Services, map, time, nullptr).InputRouter(), &router);
    EXPECT_EQ(body.GetComponentsInChildren<PlayerInputRouter>().size(), 1U);
}

} // namespace
} // namespace Tarnwick::Player
