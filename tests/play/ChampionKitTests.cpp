/*
 * Plays the champion's moves through simulated input in the real arena, once for each listed skin,
 * and judges them by their effect on position, shield or enemy damage. Stand puts the run into a
 * known state, Hurts sets out one enemy and tells whether a press leads to damage, and the test
 * strings the two together. The moves share one game, so a check that doesn't begin with Stand
 * builds on what the one before it left behind.
 */
#include "core/horde/EnemyArchetypeDefinition.h"
#include "core/horde/HordeSimulationCore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/arena/ArenaStage.h"
#include "player/skin/ZarnSkinBinding.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using Engine::Key;
using Engine::MouseButton;

/// The champion in the real arena, wearing the skin of the parameter, with nobody about but whom a test sets out.
class ChampionKit : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Champion.SkinBinding().ApplySkinById(GetParam(), {.BypassUnlockCheck = true});
        // A fatal failure in SetUp skips the test body, so the kit is never tried in the wrong
        // skin.
        ASSERT_EQ(Champion.SkinBinding().ActiveVfxTheme().SkinId, GetParam());
    }

    void TearDown() override { EXPECT_THAT(Game.GetAssets().MissingPaths(), testing::IsEmpty()); }

    /// Begins a fresh run there, with the mouse on the ground at `aim`.
    void Stand(Vec2 spot, Vec2 aim) {
        Director.RestartRun();
        Champion.TeleportToWorldPosition(ToWorld(spot));
        // The mouse point below is worked out from the camera's present view, so the camera must
        // already have settled on the champion.
        Stage.CameraRig->SetLookAheadScale(0.0f);
        Stage.CameraRig->SnapToTarget();
        const auto& camera = *Game.GetScene().FindComponent<Engine::Camera>();
        Game.Feed().MoveMouse(Vec2(camera.WorldToScreenPoint(ToWorld(aim, Stage.Map->SampleHeight(spot)))));
        Game.RunFrames();
    }

    /// Whether pressing `button` hurts an enemy set out at `spot`.
    template <class Button>
    bool Hurts(Button button, Vec2 spot) {
        Core::HordeSimulationCore& horde = Stage.Enemies.Sim();
        horde.SpawnEnemy(Core::EnemyArchetypeDefinition::CreatePreset(Core::EnemyArchetypeId::MeleeMinion), spot,
                         {.HpScale = 20.0f});
        Game.RunFrames(); // The horde finds a newcomer only after its next step.
        bool hurt = false;
        // Listening starts just before the tap, so earlier damage can't count. Damage to any enemy
        // does, not only to the one set out here.
        const Connection onDamage = horde.OnEnemyDamaged.Connect([&hurt](const auto&) { hurt = true; });
        Game.Tap(button);
        return Game.RunUntil([&hurt] { return hurt; }, 1.0f);
    }

    Vec2 Position() const { return ToGround(Champion.GetTransform().Position()); }

    static constexpr Vec2 Middle{};
    static constexpr Vec2 East{4.0f, 0.0f};

    Testing::TestGame Game;
    // Members are initialised from top to bottom, and each of these references is taken from the
    // one above it.
    ArenaGameDirector& Director = Game.LoadArena();
    ArenaStage& Stage = Director.Stage();
    Player::ZarnCombatController& Champion = Stage.Champion;
};

TEST_P(ChampionKit, KeysAndMouseDriveAllOfIt) {
    Stand(Middle, East);
    Game.Feed().Press(Key::W);
    Game.RunSeconds(0.5f);
    Game.Feed().Release(Key::W);
    EXPECT_NEAR(Length(Position()), 4.0f, 0.01f) << "walk";

    Stand(Middle, East);
    Game.Tap(Key::Space);
    Game.RunSeconds(0.4f);
    // At walking speed, 4 units in half a second, 0.4 seconds would bring him only 3.2.
    EXPECT_GT(Position().x, 4.0f) << "dash";

    Stand(Middle, East);
    EXPECT_TRUE(Hurts(MouseButton::Left, East)) << "attack";
    Stand(Middle, East);
    EXPECT_TRUE(Hurts(MouseButton::Right, 0.5f * East)) << "W";
    EXPECT_GT(Champion.Logic().CurrentShield(), 0.0f);
    for (const Key spell : {Key::Q, Key::E, Key::R}) {
        Stand(Middle, East);
        EXPECT_TRUE(Hurts(spell, East)) << Engine::KeyName(spell);
    }

    // There is no Stand here: the R of the loop above must still be in force for a second press to
    // be the dive.
    Game.RunSeconds(0.3f);
    EXPECT_TRUE(Hurts(Key::R, East)) << "dive";
    EXPECT_LT(Distance(Position(), East), 1.0f);

    // Copied before Stand restarts the run; the check at the end finds the cone again by its first
    // place in the list.
    const Vec2 cone = Stage.BlastCones.Logic().Cones().front().Position;
    Stand(cone + Vec2{-3.0f, 0.0f}, cone);
    Game.Tap(MouseButton::Left);
    ASSERT_TRUE(Game.RunUntil([this] { return Champion.Logic().IsBlastLeaping(); }, 1.0f));
    Game.RunSeconds(0.5f);
    EXPECT_GT(Distance(Position(), cone), 10.0f) << "leap";
    EXPECT_FALSE(Stage.BlastCones.Logic().Cones().front().IsReady);

    ASSERT_FALSE(Stage.Map->IsInFountain(Position()));
    Game.Tap(Key::V);
    EXPECT_TRUE(Game.RunUntil(
        [this] {
            // This runs each time the condition is asked, so the field stays empty while he
            // recalls.
            Stage.Enemies.Sim().ClearAll();
            return Stage.Map->IsInFountain(Position());
        },
        6.0f))
        << "recall";
}

INSTANTIATE_TEST_SUITE_P(EverySkin, ChampionKit,
                         testing::Values("zarn_classic", "zarn_solvarren", "zarn_halcyra", "zarn_noctaris",
                                         "zarn_jubbleton_party"));

} // namespace
} // namespace Tarnwick::Game
