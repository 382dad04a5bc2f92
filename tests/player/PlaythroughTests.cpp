/*
 * Plays the champion's whole kit through raw device input, once per skin, and checks the order of
 * what he does. The callbacks set in the constructor append a word each to one shared string, so a
 * single comparison covers which moves came, how often and in what order. One test uses keys and
 * mouse, the other a gamepad, and both must yield the same words for the same moves.
 */
#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "player/ChampionServicesFixture.h"
#include "player/camera/CameraRigController.h"
#include "player/combat/ZarnCombatController.h"
#include "player/recall/ZarnRecallController.h"
#include "player/shadow/ZarnShadowPresenceRig.h"
#include "player/skin/ZarnSkinBinding.h"

#include <gtest/gtest.h>

namespace Tarnwick::Player {
namespace {

using Engine::Key;
using Engine::MouseButton;

/// The champion of the arena in the given skin, with a camera rig, noting what he does.
class Playthrough : public testing::TestWithParam<const char*> {
protected:
    Playthrough() {
        // The unlock check is bypassed because the suite also wears skins that a fresh profile may
        // not own.
        champion.SkinBinding().ApplySkinById(GetParam(), {.BypassUnlockCheck = true});
        champion.OnBasicVisual = [this](BasicVisual, Vec3) { done += "bolt "; };
        champion.OnDashVisual = [this](Vec3) { done += "puff "; };
        // The slot indexes the letters directly, so 0 adds "Q " and 3 adds "R ". It must stay
        // within 0 to 3.
        champion.OnSpellCastStart = [this](int slot, Vec3, bool, bool) { done += {"QWER"[slot], ' '}; };
        champion.OnAreaHit = [this](const PlayerSpellHitArgs&) { done += "hit "; };
    }

    // Returns its argument so that the member initializer of game can call it: the component is
    // then registered before champion, declared further down, is instantiated.
    static Testing::TestRuntime& WithShadowCompanion(Testing::TestRuntime& game) {
        ZarnShadowPresenceRig::RegisterComponent(game.GetContext().Components);
        return game;
    }

    template <class Button>
    void Play(Button button) {
        // The 0.8 seconds leave each move time to finish, so that its words don't mix with the
        // next one's.
        game.Tap(button);
        game.RunSeconds(0.8f);
    }

    const Core::ArenaMapData map;
    Testing::ChampionServicesFixture fixture{{.Assets = Testing::AssetSource::Game}};
    Testing::TestRuntime& game = WithShadowCompanion(fixture.Game);
    Core::RunTimeController time{[this](float scale) { game.GetTime().SetTimeScale(scale); }};
    Engine::Camera& camera = game.Spawn<Engine::Camera>();
    CameraRigController& rig = camera.Object().AddComponent<CameraRigController>(camera, map, time);
    ZarnCombatController& champion = game.GetScene()
                                         .Instantiate("Arena/Champion")
                                         ->AddComponent<ZarnCombatController>(fixture.Services, map, time, &rig);
    std::string done;
};

TEST_P(Playthrough, KeysAndMouseDriveTheWholeKit) {
    // The parameter doubles as the expected theme id. Without this check a skin that failed to
    // apply would let the test pass in another one.
    ASSERT_EQ(champion.SkinBinding().ActiveVfxTheme().SkinId, GetParam());
    const Connection onRecall =
        champion.RecallController().OnRecallCompleted.Connect([this](const auto&) { done += "home"; });

    game.Feed().MoveMouse({1400.0f, 600.0f});
    game.Feed().Press(Key::W);
    game.RunSeconds(0.5f);
    game.Feed().Release(Key::W);
    // Half a second of walking covers 4 units, which is a pace of 8 per second.
    EXPECT_NEAR(Length(champion.GetTransform().Position()), 4.0f, 0.01f);

    Play(MouseButton::Left);
    Play(Key::Space);
    Play(Key::Q);
    // Key W walks, so the right button casts the second slot.
    Play(MouseButton::Right);
    Play(Key::E);
    Play(Key::R);
    Play(Key::R);
    champion.TriggerBlastLeap(champion.GetTransform().Position() + Axis::Right);
    game.RunSeconds(0.5f);
    Play(Key::V);
    game.RunSeconds(5.0f);
    // The gamepad run ends at "R R hit ", so the two further puffs belong to the leap and recall
    // added here. Only "home" has no trailing space.
    EXPECT_EQ(done, "bolt puff Q hit W E hit R R hit puff puff home");
}

TEST_P(Playthrough, AGamepadDrivesTheKitWithTheRightStickAiming) {
    using Engine::GamepadButton;
    game.Feed().SetMousePresent(false);
    game.Feed().SetLeftStick({0.0f, 1.0f});
    game.RunSeconds(0.5f);
    game.Feed().SetLeftStick({});
    EXPECT_NEAR(Length(champion.GetTransform().Position()), 4.0f, 0.01f);

    game.Feed().SetRightStick({-1.0f, 0.0f});
    for (const GamepadButton button :
         {GamepadButton::RightTrigger, GamepadButton::East, GamepadButton::West, GamepadButton::North,
          GamepadButton::RightShoulder, GamepadButton::LeftTrigger, GamepadButton::LeftTrigger}) {
        Play(button);
    }
    EXPECT_EQ(done, "bolt puff Q hit W E hit R R hit ");
    // The walk took him at most 4 units away and the left stick is at rest, so the remainder must
    // come from moves aimed with the right stick.
    EXPECT_LT(champion.GetTransform().Position().x, -10.0f);
}

INSTANTIATE_TEST_SUITE_P(EverySkin, Playthrough,
                         testing::Values("zarn_classic", "zarn_solvarren", "zarn_halcyra", "zarn_noctaris",
                                         "zarn_jubbleton_party"));

} // namespace
} // namespace Tarnwick::Player
