/*
 * Mounts the skins that ship with the game on a single champion, one after another, using the
 * game's real assets instead of test ones. After each switch it checks that the model was
 * understood completely, that the animation clips are there, that the recall prop appears just for
 * the skin that has one, and that the menu card loads. The closing check on missing paths catches
 * failed loads that no single expectation noticed.
 */
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Sprite.h"
#include "player/ChampionServicesFixture.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/skin/ZarnSkinBinding.h"
#include "skins/SkinVfxProfileSO.h"

#include <gmock/gmock.h>

namespace Tarnwick::Player {
namespace {

TEST(ShippedSkins, MountWithEverySlotClipPropAndCard) {
    struct Case {
        const char* Id;
        const char* Card;
        bool HasProp;
    };
    Testing::ChampionServicesFixture fixture({.Assets = Testing::AssetSource::Game});
    Engine::AssetStore& assets = fixture.Game.GetAssets();
    Engine::SceneObject& champion = fixture.Game.GetScene().CreateObject("Zarn");
    auto& binding = champion.AddComponent<ZarnSkinBinding>(fixture.Services);
    auto& driver = champion.AddComponent<ZarnAnimationDriver>(fixture.Services);

    for (const auto& [id, card, hasProp] :
         {Case{"zarn_classic", "UI/Skins/Classic", false}, Case{"zarn_solvarren", "UI/Skins/Solvarren", false},
          Case{"zarn_halcyra", "UI/Skins/Halcyra", false}, Case{"zarn_noctaris", "UI/Skins/Noctaris", false},
          Case{"zarn_jubbleton_party", "UI/Skins/JubbletonParty", true}}) {
        SCOPED_TRACE(id);
        // Must stop the test on failure, because the lines below dereference the mounted model and
        // its profile.
        ASSERT_TRUE(binding.ApplySkinById(id, {.BypassUnlockCheck = true}));
        EXPECT_EQ(binding.MountedSkinId(), id);
        EXPECT_FALSE(binding.Model().Plan.HasUnknowns());
        EXPECT_TRUE(binding.Model().Root->FindDescendant(ChampionModel::SilhouetteName));
        EXPECT_TRUE(driver.ValidateGameplayClips().IsValid());
        EXPECT_EQ(driver.SetRecallPropActive(true, binding.ActiveVfxProfile()->RecallVfx.RecallPropMaterial), hasProp);
        EXPECT_TRUE(assets.Load<Engine::Sprite>(card));
    }
    EXPECT_TRUE(assets.Load<Engine::Sprite>("UI/Portrait_Zarn"));
    // Gathered over the whole loop, so a path that an earlier skin could not load shows up here as
    // well.
    EXPECT_THAT(assets.MissingPaths(), testing::IsEmpty());
}

} // namespace
} // namespace Tarnwick::Player
