/*
 * Exercises the lease counting of skin profiles: the first lease loads a file, later ones share
 * it, and the last release drops the entry and adds to a deferred unload. Asynchronous loads and
 * unloads finish only when the runtime runs frames, so a test can act between a request and its
 * completion. The fixture writes small asset files per skin id and can collect delivered leases,
 * which keeps them counted.
 */
#include "skins/SkinAssetLoader.h"

#include "skins/ResolvedCharacterSkin.h"
#include "skins/SkinUiProfileSO.h"
#include "skins/SkinVisualProfileSO.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core::Skins {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkinAssetLoaderTest : public testing::Test {
protected:
    /// A skin whose three profiles are files.
    CharacterSkinDefinitionSO LazySkin(const std::string& id) {
        // Skins share one model file but have profile files of their own, so different ids never
        // share a profile. The palette sets a single colour, which lets a test see what is derived
        // from it.
        Runtime.WriteAsset("Model.json", "{}");
        Runtime.WriteAsset(id + "/Visual.json", R"({"VisualModelAsset": "Model"})");
        Runtime.WriteAsset(id + "/Vfx.json", R"({"Palette": {"PrimaryMagic": "#00FF00"}})");
        Runtime.WriteAsset(id + "/Audio.json", "{}");
        return {.SkinId = id,
                .VisualProfileResourcePath = id + "/Visual",
                .VfxProfileResourcePath = id + "/Vfx",
                .AudioProfileResourcePath = id + "/Audio"};
    }

    SkinAssetLoader::VisualCompletion Keep() {
        // Moving the lease into Kept keeps it counted until Kept is cleared. A failed load also
        // lands here, as an empty lease.
        return [this](VisualLease lease) { Kept.push_back(std::move(lease)); };
    }

    // Destruction runs in reverse order: Loader goes first, so leases still in Kept are released
    // after it is gone, which leases must tolerate. Log is declared first and so outlasts
    // everything that may write to it.
    Testing::LogCapture Log;
    Testing::TestRuntime Runtime;
    std::vector<VisualLease> Kept;
    SkinAssetLoader Loader{Runtime.GetAssets()};
};

TEST_F(SkinAssetLoaderTest, AProfileIsCachedForAsLongAsItIsLeased) {
    const auto skin = LazySkin("red");
    int releases = 0;
    const Connection hook = Loader.OnVisualProfileReleasing.Connect([&](const auto&) { ++releases; });

    VisualLease first = Loader.TryAcquireVisualProfile(skin);
    VisualLease second = Loader.TryAcquireVisualProfile(skin);
    EXPECT_EQ(first.Profile(), second.Profile());
    // Skin ids are compared without regard to case.
    EXPECT_EQ(Loader.GetLeaseCount("RED"), 2);

    first.Release();
    // Releasing a lease twice must count once, or the count would reach zero while second is still
    // held.
    first.Release();
    // The new lease is acquired before the old one is let go, so the count goes 1, 2, 1. It never
    // touches zero, and the releasing hook stays silent.
    second = Loader.TryAcquireVisualProfile(skin);
    EXPECT_EQ(Loader.GetLeaseCount("red"), 1);
    EXPECT_EQ(releases, 0);

    // Assigning an empty lease releases the last one: the hook fires, the entry goes, and one drop
    // waits for an unload.
    second = {};
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Loader.LoadedLazyVisualCount(), 0);
    EXPECT_EQ(Loader.PendingUnloadCount(), 1);
}

TEST_F(SkinAssetLoaderTest, ASkinShowsTheBaselineUntilItsOwnProfileIsLeased) {
    auto baseline = std::make_shared<CharacterSkinDefinitionSO>();
    baseline->VfxProfile = std::make_shared<SkinVfxProfileSO>();
    // The skin is given the loader, so the same object shows the baseline now and its own profile
    // once that is leased, without being resolved again.
    const ResolvedCharacterSkin skin(std::make_shared<CharacterSkinDefinitionSO>(LazySkin("green")), baseline, &Loader);
    EXPECT_EQ(skin.Vfx(), baseline->VfxProfile);

    const VfxLease lease = Loader.TryAcquireVfxProfile(*skin.Active());
    EXPECT_EQ(skin.Vfx(), lease.Profile());
    EXPECT_EQ(skin.ResolveVfxPalette().BasicBoltColor, Color::Hex(0x00FF00)) << "what the file leaves out is inherited";

    // The baseline holds its profile directly. Its lease is valid but not lazy, so the count below
    // is still only the green skin's.
    const VfxLease direct = Loader.TryAcquireVfxProfile(*baseline);
    EXPECT_TRUE(direct && !direct.IsLazy());
    EXPECT_EQ(Loader.LoadedLazyVfxCount(), 1);
}

TEST_F(SkinAssetLoaderTest, WaitingRequestersShareOneLoadAndGetALeaseEach) {
    const auto skin = LazySkin("red");
    // The return value tells whether the completion is still to come. This first requester lets
    // its lease die inside the callback, which must not drop the profile before the other two get
    // theirs.
    EXPECT_TRUE(Loader.AcquireVisualProfileAsync(skin, [](VisualLease /*requesterHasGone*/) {}));
    EXPECT_TRUE(Loader.AcquireVisualProfileAsync(skin, Keep()));
    EXPECT_TRUE(Loader.AcquireVisualProfileAsync(skin, Keep()));
    EXPECT_THAT(Kept, IsEmpty());

    Runtime.RunFrames();
    EXPECT_EQ(Kept.size(), 2U);
    EXPECT_EQ(Loader.GetLeaseCount("red"), 2);
    EXPECT_EQ(Loader.PendingUnloadCount(), 0) << "the abandoned lease must not have dropped the profile";

    // Already loaded, so the completion runs at once and the count rises from 2 to 3 without a
    // frame.
    EXPECT_FALSE(Loader.AcquireVisualProfileAsync(skin, Keep()));
    EXPECT_EQ(Loader.GetLeaseCount("red"), 3);

    Kept.clear();
    EXPECT_FALSE(Loader.AcquireVisualProfileAsync(skin, Keep())) << "dropped, but still in memory";
    EXPECT_EQ(Loader.GetLeaseCount("red"), 1);
}

TEST_F(SkinAssetLoaderTest, ARequestWithoutACompletionPreloadsUntilCleared) {
    const auto skin = LazySkin("red");
    // With no completion nobody receives the lease, so no caller can release it; the count stands
    // until ClearAll.
    EXPECT_TRUE(Loader.AcquireVisualProfileAsync(skin, {}));
    Runtime.RunFrames();
    EXPECT_EQ(Loader.GetLeaseCount("red"), 1);

    // A repeated preload adds one more lease, while a skin without a path adds none. Both return
    // false because nothing is left to wait for.
    EXPECT_FALSE(Loader.AcquireVisualProfileAsync(skin, {}));
    EXPECT_FALSE(Loader.AcquireVisualProfileAsync({.SkinId = "pathless"}, {}));
    EXPECT_EQ(Loader.GetLeaseCount("red"), 2);

    Loader.ClearAll();
    EXPECT_EQ(Loader.LoadedLazyVisualCount(), 0);
    const VisualLease fresh = Loader.TryAcquireVisualProfile(skin);
    EXPECT_EQ(Loader.GetLeaseCount("red"), 1);
}

TEST_F(SkinAssetLoaderTest, ALoadInFlightJoinsTheEntryMadeMeanwhile) {
    const auto skin = LazySkin("red");
    Loader.AcquireVisualProfileAsync(skin, Keep());
    // The synchronous call creates the entry while the asynchronous load is pending. When that
    // load finishes it must add a lease to this entry, not replace it, which gives two leases on
    // one profile.
    const VisualLease meanwhile = Loader.TryAcquireVisualProfile(skin);
    Runtime.RunFrames();
    EXPECT_EQ(Kept.at(0).Profile(), meanwhile.Profile());
    EXPECT_EQ(Loader.GetLeaseCount("red"), 2);
}

TEST_F(SkinAssetLoaderTest, LeasesAndLoadsMayOutliveTheLoader) {
    // Held in an optional so that reset() can destroy the loader with a lease out and a load in
    // flight.
    std::optional<SkinAssetLoader> shortLived(Runtime.GetAssets());
    VisualLease lease = shortLived->TryAcquireVisualProfile(LazySkin("red"));
    shortLived->AcquireVisualProfileAsync(LazySkin("blue"), Keep());
    shortLived.reset();

    Runtime.RunFrames();
    // The pending completion is never called once its loader is gone.
    EXPECT_THAT(Kept, IsEmpty());
    EXPECT_TRUE(lease.Profile()->HasModel());
    // Even a release that asks for an immediate unload must cope with the loader being gone.
    lease.Release(true);
}

TEST_F(SkinAssetLoaderTest, EveryFourthDropFreesWhatNothingUses) {
    // Each temporary lease ends with its statement, so a, b, c and d make four drops, and the
    // fourth starts the unload and resets the count. inUse keeps its profile alive by shared
    // ownership, while the weak pointer does not.
    const VisualProfileRef inUse = Loader.TryAcquireVisualProfile(LazySkin("a")).Profile();
    const std::weak_ptr<const SkinVfxProfileSO> unused = Loader.TryAcquireVfxProfile(LazySkin("b")).Profile();
    Loader.TryAcquireAudioProfile(LazySkin("c")).Release();
    EXPECT_FALSE(Loader.IsUnloading());
    Loader.TryAcquireAudioProfile(LazySkin("d")).Release();
    EXPECT_TRUE(Loader.IsUnloading());
    EXPECT_EQ(Loader.PendingUnloadCount(), 0);

    Loader.TryAcquireAudioProfile(LazySkin("e")).Release();
    // The fifth drop comes while an unload is running. The request reports true but starts no
    // second one, so that drop remains pending.
    EXPECT_TRUE(Loader.UnloadUnusedSkinAssetsIfNeeded(true));
    EXPECT_EQ(Loader.PendingUnloadCount(), 1) << "joined the running unload";

    Runtime.RunFrames();
    EXPECT_FALSE(Loader.IsUnloading());
    EXPECT_TRUE(unused.expired());
    EXPECT_TRUE(inUse->HasModel());
}

TEST_F(SkinAssetLoaderTest, WithoutAThresholdOnlyARequestUnloads) {
    // Zero turns the automatic unload off. After that a plain release starts nothing, while
    // Release(true) does.
    Loader.AutoFlushDeferredUnloadThreshold = 0;
    EXPECT_FALSE(Loader.UnloadUnusedSkinAssetsIfNeeded());
    Loader.TryAcquireVfxProfile(LazySkin("a")).Release();
    EXPECT_FALSE(Loader.IsUnloading());
    Loader.TryAcquireVfxProfile(LazySkin("a")).Release(true);
    EXPECT_TRUE(Loader.IsUnloading());
}

TEST_F(SkinAssetLoaderTest, EachFailureIsLoggedOnce) {
    Runtime.WriteAsset("Bare.json", "{}");
    // "Bare" loads but has no model, which makes it invalid as a visual profile, while "Gone" does
    // not exist. There is no audio path at all, and that fails without a message.
    const CharacterSkinDefinitionSO broken{
        .SkinId = "broken", .VisualProfileResourcePath = "Bare", .VfxProfileResourcePath = "Gone"};
    const CharacterSkinDefinitionSO absent{.SkinId = "absent", .VisualProfileResourcePath = "Gone"};
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Loader.TryAcquireVisualProfile(broken));
        EXPECT_FALSE(Loader.TryAcquireVfxProfile(broken));
        EXPECT_FALSE(Loader.TryAcquireAudioProfile(broken));
        EXPECT_FALSE(Loader.TryAcquireVisualProfile({.SkinId = "pathless"}));
        Loader.AcquireVisualProfileAsync(absent, Keep());
        Runtime.RunFrames();
        // A failed load still calls its completion, once per round, so index 0 belongs to the
        // first round and 1 to the second.
        EXPECT_FALSE(Kept.at(attempt));
    }
    EXPECT_THAT(
        Log.Problems(),
        ElementsAre("[SkinAssetLoader] Failed to lazy-load valid SkinVisualProfileSO at Resources/'Bare' for skin "
                    "'broken'; falling back to Vanilla.",
                    "[SkinAssetLoader] Failed to lazy-load SkinVfxProfileSO at Resources/'Gone' for skin 'broken'; "
                    "falling back to Vanilla VFX.",
                    "[SkinAssetLoader] Skin 'pathless' has no VisualProfile or VisualProfileResourcePath; falling back "
                    "to Vanilla.",
                    "[SkinAssetLoader] Async load failed for 'absent' at Resources/'Gone'; falling back to Vanilla."));
    EXPECT_EQ(Loader.LoadedLazyVisualCount(), 0);
}

TEST_F(SkinAssetLoaderTest, AHookThatThrowsDoesNotStopTheRelease) {
    const Connection hook =
        Loader.OnVisualProfileReleasing.Connect([](const auto&) { throw std::runtime_error("busy"); });
    Loader.TryAcquireVisualProfile(LazySkin("red")).Release();
    EXPECT_FALSE(Loader.IsVisualLoaded("red"));
    // Kept alive across ClearAll, so it is the clearing that runs the throwing hook for "blue".
    // Only the ordinary release of "red" leaves a warning.
    const VisualLease held = Loader.TryAcquireVisualProfile(LazySkin("blue"));
    Loader.ClearAll();
    EXPECT_FALSE(Loader.IsVisualLoaded("blue"));
    EXPECT_THAT(Log.Problems(), ElementsAre("[SkinAssetLoader] Release hook warning for 'red': busy"))
        << "clearing swallows what the hook throws";
}

TEST_F(SkinAssetLoaderTest, ALeaseFromBeforeClearingNoLongerCounts) {
    const auto skin = LazySkin("red");
    int releases = 0;
    const Connection hook = Loader.OnVisualProfileReleasing.Connect([&](const auto&) { ++releases; });
    VisualLease stale = Loader.TryAcquireVisualProfile(skin);
    Loader.ClearAll();
    // Clearing runs the hook even though the lease is still held, and leaves no drop pending.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Loader.PendingUnloadCount(), 0);

    const VisualLease fresh = Loader.TryAcquireVisualProfile(skin);
    // The stale lease belongs to the cleared entry. If releases went by skin id alone, this would
    // take the count of the fresh lease to zero.
    stale.Release();
    EXPECT_EQ(Loader.GetLeaseCount("red"), 1);
}

TEST_F(SkinAssetLoaderTest, MissingReferencesAreLeftOutButIconsKeepTheirSlots) {
    // The null entry disappears. The Death entry stays but loses both clips, one null and one that
    // cannot be loaded, and so is no valid override.
    Runtime.WriteAsset("Audio.json", R"({"VoiceOverrides": [null, {"EventKey": "Death", "Clips": [null, "Gone"]}]})");
    Runtime.WriteAsset("Ui.json", R"({"SpellIconOverrides": [null, "Gone"]})");
    const auto audio = Runtime.GetAssets().Load<SkinAudioProfileSO>("Audio");
    ASSERT_EQ(audio->VoiceOverrides.size(), 1U);
    EXPECT_EQ(audio->VoiceOverrides[0].EventKey, SkinVoiceEventKey::Death);
    EXPECT_FALSE(audio->HasValidLocalVoiceOverride(SkinVoiceEventKey::Death));
    // Icons are looked up by spell index, so dropping an empty slot would shift the later ones
    // onto the wrong spell.
    EXPECT_EQ(Runtime.GetAssets().Load<SkinUiProfileSO>("Ui")->SpellIconOverrides.size(), 2U);
}

} // namespace
} // namespace Tarnwick::Core::Skins
