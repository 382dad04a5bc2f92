/*
 * Drops gold and XP near a champion and checks when they scatter, hover, fly in and are credited.
 * The callbacks add up what was collected, so a test compares the totals with what it dropped.
 * Pauses, fog, a full pool and callbacks that change the pickups during collection are the cases
 * where an amount could be lost or counted twice.
 */
#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "core/world/QuarnFogOfWar.h"
#include "progression/PickupManager.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Progression {
namespace {

class Pickups : public testing::Test {
protected:
    static constexpr Vec3 Home{10.0f, 0.0f, 10.0f};

    Pickups() {
        champion.GetTransform().SetPosition(Home);
        fog.UpdateVision(ToGround(Home), 0.0f);
        pickups.OnGoldCollected = [this](int amount) { gold += amount; };
        pickups.OnXpCollected = [this](int amount) { xp += amount; };
    }

    void DropEast(float metres, int goldValue, int xpValue = 0) {
        pickups.SpawnDrops(Home + Axis::Right * metres, goldValue, xpValue);
    }
    // Finds the first coin, even a hidden one, and needs one to have been dropped before.
    Engine::SceneObject& Coin() { return *pickups.Object().FindChild("GoldCoin"); }
    Vec3 CoinPosition() { return Coin().GetTransform().Position(); }

    Testing::LogCapture missingArt;
    Core::ArenaMapData map{.NavGrid = Testing::OpenGrid(80)};
    Core::QuarnFogOfWar fog{map.NavGrid};
    Core::RunTimeController time;
    Testing::TestRuntime game;
    Engine::SceneObject& champion = game.GetScene().CreateObject("Champion");
    // The manager gets the champion, clock, map and fog declared above it, so they must stay ahead
    // of it.
    PickupManager& pickups = game.Spawn<PickupManager>(champion, time, map, &fog);
    int gold = 0;
    int xp = 0;
};

TEST_F(Pickups, ScatterBeforeTheyCanBeCollected) {
    // The values of -1 and 0 create no pickup, so two drops leave one coin and one XP pickup.
    DropEast(0.0f, 7, -1);
    DropEast(0.0f, 0, 5);
    // Both lie right at the champion, yet are still there after 16 frames, about 0.27 seconds. Two
    // frames later they are collected.
    game.RunFrames(16);
    EXPECT_EQ(pickups.LiveCount(), 2);
    game.RunFrames(2);
    EXPECT_EQ(gold, 7);
    EXPECT_EQ(xp, 5);
    EXPECT_FALSE(Coin().IsActive());
}

TEST_F(Pickups, HoverUntilTheChampionComesNear) {
    DropEast(12.0f, 1);
    game.RunSeconds(0.5f);
    const Vec2 rest = ToGround(CoinPosition());
    game.RunSeconds(1.0f);
    EXPECT_EQ(ToGround(CoinPosition()), rest);
    EXPECT_NEAR(CoinPosition().y, 0.45f, 0.121f);

    const Vec3 before = CoinPosition();
    // From 8 m away the coin is drawn in. It covers 1.7 m in 6 frames, which is 17 m/s.
    champion.GetTransform().SetPosition(ToWorld(rest) - Axis::Right * 8.0f);
    game.RunFrames(6);
    EXPECT_NEAR(Distance(before, CoinPosition()), 1.7f, 0.001f);
}

TEST_F(Pickups, AVacuumFetchesThemOutOfTheFogButWaitsForAPause) {
    DropEast(60.0f, 3);
    EXPECT_FALSE(Coin().IsActive());

    pickups.VacuumAllToPlayer();
    time.PushPause("augments");
    game.RunSeconds(1.0f);
    time.PopPause("augments");
    game.RunSeconds(1.0f);
    EXPECT_TRUE(Coin().IsActive());
    // The coin started at x = 70 and flew 26 m in the one second that was not paused; had it moved
    // during the pause, it would be at 18. The remaining 34 m take about 1.3 seconds at that
    // speed.
    EXPECT_NEAR(CoinPosition().x, 44.0f, 0.01f);
    game.RunSeconds(1.4f);
    EXPECT_EQ(gold, 3);
}

TEST_F(Pickups, BeyondTheCapAreCreditedAtOnceAndClearedOnesNever) {
    for (int count = 0; count < 321; ++count) {
        DropEast(20.0f, 2);
    }
    // The 321st coin finds 320 already lying there and is paid out directly.
    EXPECT_EQ(gold, 2);

    pickups.ClearAll();
    DropEast(20.0f, 2);
    EXPECT_EQ(gold, 2);
    // Cleared coins stay as children and are used again, so the new drop adds no object.
    EXPECT_EQ(pickups.Object().Children().size(), 320U);
}

TEST_F(Pickups, ALevelUpMayPauseTheRunAndDropMoreWithoutLosingAny) {
    // The callback pauses and drops more while pickups are still being collected. The rest of that
    // batch must be credited all the same, and the new coins must wait.
    pickups.OnXpCollected = [this](int amount) {
        xp += amount;
        time.PushPause("augments");
        DropEast(0.0f, 10);
    };
    for (int count = 0; count < 5; ++count) {
        DropEast(0.0f, 1, 1);
    }
    pickups.VacuumAllToPlayer();
    game.RunSeconds(1.0f);
    EXPECT_EQ(xp, 5);
    EXPECT_EQ(gold, 5);

    // Five pushes under the same name are undone by this single pop. Then the five new coins
    // arrive: 5 + 5 * 10 = 55.
    time.PopPause("augments");
    game.RunSeconds(1.0f);
    EXPECT_EQ(gold, 55);
}

TEST_F(Pickups, CollectingOneMayClearTheRest) {
    pickups.OnXpCollected = [this](int) { pickups.ClearAll(); };
    DropEast(0.0f, 1, 1);
    DropEast(0.0f, 1, 1);
    pickups.VacuumAllToPlayer();
    game.RunFrames();
    // One frame is enough because the vacuum does not wait for the scatter. An XP pickup is taken
    // first, and the coins its callback clears must not be credited afterwards.
    EXPECT_EQ(gold, 0);
    EXPECT_EQ(pickups.LiveCount(), 0);
}

} // namespace
} // namespace Tarnwick::Progression
