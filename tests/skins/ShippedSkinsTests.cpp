/*
 * Checks the skin data the game really ships, read from the game's own assets instead of files
 * written by a test. A fixture puts a loader on those assets and a catalog on the loader; four
 * tests walk the catalog's registry, and the last starts from the reward code file. A skin's lazy
 * profiles count only while leased, so the tests take a lease first and resolve the skin while it
 * is alive.
 */
#include "engine/animation/AnimationPlayer.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinAnimationClipMap.h"
#include "skins/SkinAnimationClipResolver.h"
#include "skins/SkinAssetLoader.h"
#include "skins/SkinSubmeshSemanticBinder.h"
#include "skins/SkinUiProfileSO.h"
#include "skins/redemption/LocalRewardCodeBackend.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <set>

namespace Tarnwick::Core::Skins {
namespace {

class ShippedSkins : public testing::Test {
protected:
    // Declaration order matters: Loader's initializer calls into Runtime and Catalog's takes
    // Loader, so each must be constructed before the next.
    Testing::TestRuntime Runtime{{.Assets = Testing::AssetSource::Game}};
    SkinAssetLoader Loader{Runtime.GetAssets()};
    CharacterSkinCatalog Catalog{Loader};
};

TEST_F(ShippedSkins, FiveSkinsStandInGalleryOrderEachWithItsWayOfUnlocking) {
    using enum SkinUnlockMode;
    const auto registry = Catalog.GetRegistry();
    ASSERT_NE(registry, nullptr);
    std::vector<std::tuple<int, std::string, bool, SkinUnlockMode>> listed;
    for (const SkinDefinitionRef& skin : registry->Skins) {
        listed.emplace_back(skin->SortOrder, skin->SkinId, skin->IsAvailableInCurrentRelease(), skin->Unlock.Mode);
        // True only if all three profiles are lazy, so a single directly held profile on a
        // non-default skin fails the check below.
        const bool isLazy = skin->UsesLazyVisualLoading() && skin->UsesLazyVfxLoading() && skin->UsesLazyAudioLoading();
        EXPECT_EQ(isLazy, skin != registry->DefaultSkin) << skin->SkinId;
    }
    using testing::FieldsAre;
    // ElementsAre also checks order and length, so a new skin needs its own row here. Availability
    // is separate from the unlock mode: two skins are DefaultUnlocked yet not in the current
    // release.
    EXPECT_THAT(listed, testing::ElementsAre(FieldsAre(0, "zarn_classic", true, DefaultUnlocked),
                                             FieldsAre(1, "zarn_solvarren", false, DefaultUnlocked),
                                             FieldsAre(2, "zarn_halcyra", true, GameplayMilestone),
                                             FieldsAre(3, "zarn_noctaris", false, DefaultUnlocked),
                                             FieldsAre(4, "zarn_jubbleton_party", true, RedeemCode)));
}

TEST_F(ShippedSkins, EachHasColoursOfItsOwnAndTheSameRecallTime) {
    std::set<std::string> boltColours;
    for (const SkinDefinitionRef& definition : Catalog.GetRegistry()->Skins) {
        // Must live to the end of the iteration. Without it a lazy skin would show the baseline's
        // colours and the count of distinct bolt colours would fall short.
        const VfxLease lease = Loader.TryAcquireVfxProfile(*definition);
        ASSERT_TRUE(lease) << definition->SkinId;
        const ResolvedCharacterSkin skin = Catalog.ResolveDefinition(definition);
        boltColours.insert(ToJson(skin.ResolveVfxPalette().BasicBoltColor).ToText());
        EXPECT_EQ(skin.ResolveRecallVfx().RecallDurationSeconds, 4.0f) << "a skin must not change the rules";
    }
    // One colour for each of the five listed skins; two skins with an equal bolt colour would
    // collapse into one set entry.
    EXPECT_EQ(boltColours.size(), 5U);
}

TEST_F(ShippedSkins, EachHearsTheRecallThatOnlyAnAudioProfileCarries) {
    for (const SkinDefinitionRef& definition : Catalog.GetRegistry()->Skins) {
        const AudioLease lease = Loader.TryAcquireAudioProfile(*definition);
        const ResolvedCharacterSkin skin = Catalog.ResolveDefinition(definition);
        for (const std::string_view cue : {"sfx_recall_start", "sfx_recall_complete"}) {
            EXPECT_TRUE(skin.TryResolveSfxClips(cue)) << definition->SkinId << " " << cue;
        }
    }
}

TEST_F(ShippedSkins, EachIsWholeWithEveryClipAndNoSlotOfUnknownUse) {
    const auto registry = Catalog.GetRegistry();
    for (const SkinDefinitionRef& definition : registry->Skins) {
        SCOPED_TRACE(definition->SkinId);
        EXPECT_THAT(definition->ValidateIntegrity("Skin", registry->DefaultSkin.get()), testing::IsEmpty());
        const VisualLease visual = Loader.TryAcquireVisualProfile(*definition);
        // The visual lease is kept because the model, bindings and clips below come from its
        // profile. The other two are temporaries that only prove the profiles load, and end with
        // this statement.
        ASSERT_TRUE(visual && Loader.TryAcquireVfxProfile(*definition) && Loader.TryAcquireAudioProfile(*definition));
        // With no baseline to fall back on, the picture has to come from the skin's own UI
        // profile.
        EXPECT_NE(definition->UiProfile->ResolveThumbnail(nullptr), nullptr);

        const Engine::SceneObject& model = Runtime.GetScene().Instantiate(*visual.Profile()->VisualModelAsset);
        const SkinHierarchyInspection slots = SkinSubmeshSemanticBinder::InspectHierarchy(
            model, visual.Profile().get(), registry->DefaultSkin->VisualProfile.get());
        EXPECT_NE(slots.PrimarySkinnedRenderer, nullptr);
        EXPECT_FALSE(slots.Plan.HasUnknowns()) << slots.Plan.FormatDiagnosticSummary();

        const auto players = model.GetComponentsInChildren<Engine::AnimationPlayer>();
        // Has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(players.size(), 1U);
        // The profile is passed along so that a required clip may also be met through one of its
        // aliases.
        const auto clips = SkinAnimationClipMap::FromAnimation(*players.front(), visual.Profile())
                               .ValidateRequiredClips(SkinAnimationClipResolver::ZarnGameplayRequiredClips);
        EXPECT_TRUE(clips.IsValid()) << clips.FormatDiagnosticSummary();
    }
    // Checked after the loop so that it covers the loads of all the skins.
    EXPECT_THAT(Runtime.GetAssets().MissingPaths(), testing::IsEmpty());
}

TEST_F(ShippedSkins, TheRewardCodeComesFromItsFileAndNamesTheSkinThatNeedsIt) {
    const Redemption::LocalRewardCodeBackend codes(Runtime.GetAssets());
    ASSERT_EQ(codes.RegisteredDefinitions().size(), 1U);
    const Redemption::RewardCodeDefinition code = codes.TryFindCode("quillmoonglow").value();
    // This skin is unlocked by redeeming a code, so the lookup has to pass over locks. The code
    // file repeats the skin's id and display name, and renaming either in the catalog must be
    // matched there.
    const ResolvedCharacterSkin skin = Catalog.ResolveSkinIgnoringLocks(code.RewardTargetId);
    EXPECT_EQ(skin.SkinId(), "zarn_jubbleton_party");
    EXPECT_EQ(skin.DisplayName(), code.RewardDisplayName);
}

} // namespace
} // namespace Tarnwick::Core::Skins
