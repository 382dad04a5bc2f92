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

class Playthrough : public testing::TestWithParam<const char*> {};

TEST_P(Playthrough, KeysAndMouseDriveTheWholeKit) {
    const Core::ArenaMapData map;
    Testing::ChampionServicesFixture fixture({.Assets = Testing::AssetSource::Game});
    Testing::TestRuntime& game = fixture.Game;
    ZarnShadowPresenceRig::RegisterComponent(game.GetContext().Components);
    Core::RunTimeController time([&game](float scale) { game.GetTime().SetTimeScale(scale); });
    auto& camera = game.Spawn<Engine::Camera>();
    auto& rig = camera.Object().AddComponent<CameraRigController>(camera, map, time);
    auto& champion = game.GetScene()
                         .Instantiate("Arena/Champion")
                         ->AddComponent<ZarnCombatController>(fixture.Services, map, time, &rig);
    champion.SkinBinding().ApplySkinById(GetParam(), {.BypassUnlockCheck = true});
    ASSERT_EQ(champion.SkinBinding().ActiveVfxTheme().SkinId, GetParam());

    std::string done;
    champion.OnBasicVisual = [&](BasicVisual, Vec3) { done += "bolt "; };
    champion.OnDashVisual = [&](Vec3) { done += "puff "; };
    champion.OnSpellCastStart = [&](int slot, Vec3, bool, bool) { done += {"QWER"[slot], ' '}; };
    champion.OnAreaHit = [&](const PlayerSpellHitArgs&) { done += "hit "; };
    const Connection onRecall =
        champion.RecallController().OnRecallCompleted.Connect([&](const auto&) { done += "home"; });
    const auto play = [&game](auto button) {
        game.Tap(button);
        game.RunSeconds(0.8f);
    };

    game.Feed().MoveMouse({1400.0f, 600.0f});
    game.Feed().Press(Key::W);
    game.RunSeconds(0.5f);
    game.Feed().Release(Key::W);
    EXPECT_NEAR(Length(champion.GetTransform().Position()), 4.0f, 0.01f);

    play(MouseButton::Left);
    play(Key::Space);
    play(Key::Q);
    play(MouseButton::Right);
    play(Key::E);
    play(Key::R);
    play(Key::R);
    champion.TriggerBlastLeap(champion.GetTransform().Position() + Axis::Right);
    game.RunSeconds(0.5f);
    play(Key::V);
    game.RunSeconds(5.0f);
    EXPECT_EQ(done, "bolt puff Q hit W E hit R R hit puff puff home");
}

INSTANTIATE_TEST_SUITE_P(EverySkin, Playthrough,
                         testing::Values("zarn_classic", "zarn_solvarren", "zarn_halcyra", "zarn_noctaris",
                                         "zarn_jubbleton_party"));

} // namespace
} // namespace Tarnwick::Player
