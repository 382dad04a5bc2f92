/*
 * Tests how skins are unlocked, chosen and remembered. The fixture fills a registry with skins of
 * different lock kinds, and the catalog finds it by its resource path. The progress object sits on
 * top: it counts cleared waves, redeems codes, saves the outcome and tells the catalog which skin
 * is active. Restarting rebuilds that object from its file, while the registry, catalog and codes
 * carry on. Release availability outranks unlocks, so a skin not yet released cannot be worn even
 * if the save lists it.
 */
#include "persistence/SkinProgressionRuntime.h"

#include "base/Files.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinAssetLoader.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Tarnwick::Persistence {
namespace {

using namespace Core::Redemption;
using namespace Core::Skins;
using testing::ElementsAre;
using testing::IsEmpty;

class SkinProgressionRuntimeTest : public testing::Test {
protected:
    SkinProgressionRuntimeTest() {
        // Shared by three skins, so reaching it once concerns them all; the one called future must
        // stay locked regardless.
        const SkinUnlockDescriptor milestone{.Mode = SkinUnlockMode::GameplayMilestone,
                                             .ConditionKey = "Single_Run_Waves_Cleared"};
        // Keeps its default id, which the tests see as zarn_classic. It must be added first,
        // because the front of the list becomes the default skin.
        Add({.IsVanillaBaseline = true});
        Add({.SkinId = "Free"});
        Add({.SkinId = "earned", .Unlock = milestone});
        Add({.SkinId = "earned_too", .Unlock = milestone});
        Add({.SkinId = "future",
             .ReleaseAvailability = SkinReleaseAvailability::FutureMultiplayerUpdate,
             .Unlock = milestone});
        Add({.SkinId = "hidden", .ReleaseAvailability = SkinReleaseAvailability::Hidden});
        Add({.SkinId = "event", .Unlock = {SkinUnlockMode::SpecialEvent}});
        Add({.SkinId = "party", .Unlock = {SkinUnlockMode::RedeemCode}});
        Registry->DefaultSkin = Registry->Skins.front();
        // The registry has to be in place before the progress object is built on the catalog that
        // looks it up.
        Runtime.GetAssets().Put(std::string(CharacterSkinCatalog::ZarnRegistryResourcePath), Registry);
        Codes.Register({.DisplayCode = "PartyTime", .RewardTargetId = "party", .RewardDisplayName = "Party Zarn"});
        Restart();
    }

    void Add(CharacterSkinDefinitionSO skin) {
        Registry->Skins.push_back(std::make_shared<CharacterSkinDefinitionSO>(std::move(skin)));
    }

    // The new object has a signal of its own, so the hook must be connected again. Announced is
    // not cleared and goes on collecting across restarts.
    void Restart() {
        Progress.emplace(Runtime.Platform(), Catalog, Codes);
        Hook = Progress->OnSkinUnlocked.Connect([this](const auto& skin) { Announced.push_back(skin.SkinId); });
    }

    // Returns the result of the last wave only; an unlock at an earlier wave does not show in it.
    // A count of 0 gives null.
    SkinDefinitionRef ClearWaves(int count) {
        SkinDefinitionRef last;
        for (int wave = 0; wave < count; ++wave) {
            last = Progress->NotifyWaveCleared();
        }
        return last;
    }

    SkinAccessStatus Status(std::string_view id) const {
        // The id must be registered, as the lookup is dereferenced. Case does not matter: "free"
        // finds the skin registered as "Free".
        return Progress->GetSkinAccessStatus(*Registry->FindById(id));
    }

    // Progress is declared after the platform, catalog and codes it is built from, so it is
    // destroyed before them.
    Testing::TestRuntime Runtime;
    SkinAssetLoader Loader{Runtime.GetAssets()};
    CharacterSkinCatalog Catalog{Loader};
    std::shared_ptr<CharacterSkinRegistrySO> Registry = std::make_shared<CharacterSkinRegistrySO>();
    LocalRewardCodeBackend Codes;
    std::optional<SkinProgressionRuntime> Progress;
    std::vector<std::string> Announced;
    Connection Hook;
};

TEST_F(SkinProgressionRuntimeTest, ANewPlayerMayWearOnlyTheFreeSkins) {
    using enum SkinAccessStatus;
    const std::pair<std::string_view, SkinAccessStatus> cases[] = {
        {"zarn_classic", Equipped},   {"free", Unlocked},          {"earned", LockedMilestone},
        {"event", LockedMilestone},   {"party", LockedRedeemCode}, {"future", UnavailableFutureMultiplayer},
        {"hidden", UnavailableHidden}};
    // The order counts: zarn_classic is checked while still equipped, then free is picked and
    // stays picked, because the later attempts are refused.
    for (const auto& [id, status] : cases) {
        EXPECT_EQ(Status(id), status) << id;
        EXPECT_EQ(Progress->TrySelectSkin(id), status == Equipped || status == Unlocked) << id;
    }
    EXPECT_FALSE(Progress->TrySelectSkin("unknown"));

    Restart();
    // The choice was made as "free" but is stored in the registered spelling.
    EXPECT_EQ(Progress->Data().SelectedZarnSkinId, "Free");
    EXPECT_EQ(Catalog.ResolveActiveSkin().SkinId(), "Free");
    EXPECT_EQ(Status("free"), Equipped);
}

TEST_F(SkinProgressionRuntimeTest, TheMilestoneMustBeReachedWithinOneRun) {
    ClearWaves(24);
    // Deleting the file makes any later save visible. The second run equals the best of 24 without
    // beating it, so no save is due.
    std::filesystem::remove(Progress->SavePath());
    Progress->NotifyNewRunStarted();
    EXPECT_EQ(ClearWaves(24), nullptr);
    EXPECT_EQ(Progress->Data().BestSingleRunWavesCleared, 24);
    EXPECT_FALSE(Files::Exists(Progress->SavePath())) << "nothing changed, so nothing is written";

    // The 25th wave unlocks earned and earned_too together, as the saved list shows below, but
    // only the last of them is returned and announced.
    EXPECT_EQ(ClearWaves(1), Registry->FindById("earned_too"));
    EXPECT_EQ(ClearWaves(1), nullptr);
    EXPECT_THAT(Announced, ElementsAre("earned_too"));
    // 26 waves have been cleared by now, so the label stops counting at the goal.
    EXPECT_EQ(Progress->FormatMilestoneProgressLabel(*Registry->FindById("earned")), "Progress: 25/25 waves this run");
    EXPECT_EQ(Progress->FormatMilestoneProgressLabel(*Registry->FindById("party")), "");

    Restart();
    EXPECT_THAT(Progress->Data().UnlockedSkinIds, ElementsAre("zarn_classic", "earned", "earned_too"));
    EXPECT_EQ(Progress->Data().BestSingleRunWavesCleared, 26);
    EXPECT_EQ(Catalog.ResolveSkin("earned").SkinId(), "earned");
}

TEST_F(SkinProgressionRuntimeTest, ACodeWorksOnceInAnyCase) {
    std::vector<std::string> messages;
    const Connection hook =
        Progress->OnRewardCodeRedeemed.Connect([&](const RedeemResult& result) { messages.push_back(result.Message); });
    EXPECT_EQ(Progress->RedeemCode("  ").Status, RedeemStatus::EmptyCode);
    // Spaces around a code are trimmed, but one inside it makes it a different code.
    EXPECT_EQ(Progress->RedeemCode("Party Time").Status, RedeemStatus::InvalidCode);
    EXPECT_EQ(Progress->RedeemCode(" PARTYTIME ").Status, RedeemStatus::Success);
    EXPECT_EQ(Progress->RedeemCode("partytime").Status, RedeemStatus::AlreadyRedeemed);
    EXPECT_THAT(messages,
                ElementsAre("Please enter a reward code.", "Invalid code. Please check the code and try again.",
                            "Code redeemed! Party Zarn unlocked.",
                            "Code already redeemed — Party Zarn is already unlocked."));
    EXPECT_THAT(Announced, ElementsAre("party"));

    Restart();
    // Codes are remembered in lower case, however they were typed or registered.
    EXPECT_THAT(Progress->Data().RedeemedCodeIds, ElementsAre("partytime"));
    EXPECT_EQ(Status("party"), SkinAccessStatus::Unlocked);
}

TEST_F(SkinProgressionRuntimeTest, ACodeThatWouldUnlockNothingIsNotUsedUp) {
    Codes.Register({.DisplayCode = "missing", .RewardTargetId = "unknown"});
    Codes.Register({.DisplayCode = "early", .RewardTargetId = "future"});
    // Has the same letters as the code from the fixture, so it takes that one's place and makes
    // the reward unavailable.
    Codes.Register({.DisplayCode = "PARTYTIME",
                    .RewardTargetId = "party",
                    .ReleaseAvailability = SkinReleaseAvailability::Hidden});
    Progress->SetCodeBackend(&Codes);
    for (const std::string_view code : {"missing", "early", "PartyTime"}) {
        const RedeemResult result = Progress->RedeemCode(code);
        EXPECT_EQ(result.Status, RedeemStatus::UnavailableInCurrentVersion) << code;
        EXPECT_EQ(result.Message, "This reward is not available in the current version.");
    }
    // A refused code stays unspent, so it can still be redeemed once its reward becomes available.
    EXPECT_THAT(Progress->Data().RedeemedCodeIds, IsEmpty());
    EXPECT_THAT(Announced, IsEmpty());
    EXPECT_FALSE(Files::Exists(Progress->SavePath()));
}

TEST_F(SkinProgressionRuntimeTest, ASavedIdIsOnlyEverLookedUp) {
    ASSERT_TRUE(
        Files::Write(Progress->SavePath(), R"({"SelectedZarnSkinId": "../x", "UnlockedSkinIds": ["../x", "future"]})"));
    Restart();
    // The unknown id falls back to the default skin but is kept in the data. The empty list of
    // missing paths below shows that it was not used to load an asset.
    EXPECT_EQ(Catalog.ResolveActiveSkin().SkinId(), "zarn_classic");
    EXPECT_EQ(Progress->Data().SelectedZarnSkinId, "../x");
    // Being listed as unlocked in the file does not help a skin that is not released yet.
    EXPECT_FALSE(Progress->TrySelectSkin("future"));
    EXPECT_THAT(Runtime.GetAssets().MissingPaths(), IsEmpty());
}

TEST_F(SkinProgressionRuntimeTest, DamagedProgressSurvivesTheNextSaveAsABackup) {
    ASSERT_TRUE(Files::Write(Progress->SavePath(), R"({"UnlockedSkinIds": ["earned")"));
    Restart();
    ClearWaves(1);
    EXPECT_EQ(*Files::Read(Progress->SavePath().string() + ".bak"), R"({"UnlockedSkinIds": ["earned")");
}

TEST_F(SkinProgressionRuntimeTest, BatchRunsSaveToAFolderOfTheirOwn) {
    Runtime.Platform().IsBatch = true;
    Restart();
    ClearWaves(1);
    EXPECT_TRUE(Files::Exists(Runtime.Platform().PersistentDataFolder / "EditorDev/skins_progression.json"));
}

TEST_F(SkinProgressionRuntimeTest, IsolationLeavesThePlayersProgressAlone) {
    ClearWaves(25);
    ASSERT_TRUE(Progress->TrySelectSkin("earned"));
    const std::filesystem::path file = Runtime.ScratchFolder() / "qa.json";

    // Swaps in empty progress backed by another file; the wave count restarts at 0 and the catalog
    // follows at once.
    Progress->BeginIsolatedTestSession(file, false);
    EXPECT_EQ(Status("earned"), SkinAccessStatus::LockedMilestone);
    EXPECT_EQ(Catalog.ResolveActiveSkin().SkinId(), "zarn_classic");
    EXPECT_EQ(Progress->CurrentRunWavesCleared(), 0);
    EXPECT_TRUE(Progress->RedeemCode("PartyTime").Succeeded());
    // Passing true picks up what the first session left in the file, so the redeemed skin is still
    // there.
    Progress->BeginIsolatedTestSession(file, true);
    EXPECT_EQ(Status("party"), SkinAccessStatus::Unlocked);

    // Brings back the player's own progress, including the chosen skin, with nothing from the
    // session mixed in.
    Progress->EndIsolatedTestSession();
    EXPECT_EQ(Status("party"), SkinAccessStatus::LockedRedeemCode);
    EXPECT_EQ(Catalog.ResolveActiveSkin().SkinId(), "earned");

    // The catalog outlives the progress object, so it must not go on asking it for the active
    // skin.
    Progress.reset();
    EXPECT_EQ(Catalog.ResolveActiveSkin().SkinId(), "zarn_classic") << "the provider has withdrawn";
}

} // namespace
} // namespace Tarnwick::Persistence
