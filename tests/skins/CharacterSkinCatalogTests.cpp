/*
 * Checks which skin the catalog hands out for a requested id, and that it always has something
 * usable to give. A registry is either written as JSON assets, which the loader reads, or built in
 * code and registered. Requests then pass through release availability and unlocking, and whatever
 * fails falls back to the baseline. The last test stands apart and looks at how a single
 * definition reports its own mistakes.
 */
#include "skins/CharacterSkinCatalog.h"

#include "skins/SkinAssetLoader.h"
#include "skins/SkinVisualProfileSO.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core::Skins {
namespace {

using testing::ElementsAre;

// Shared ownership gives each skin one identity, so that tests can compare pointers with the
// registry's entries.
SkinDefinitionRef Share(CharacterSkinDefinitionSO skin) {
    return std::make_shared<CharacterSkinDefinitionSO>(std::move(skin));
}

struct OwnsEverything final : ISkinUnlockProvider {
    bool IsSkinUnlocked(const CharacterSkinDefinitionSO& /*skin*/) const override { return true; }
};

class CharacterSkinCatalogTest : public testing::Test {
protected:
    // Called after the catalog has been constructed, so the registry must be read when it is first
    // needed. The null entry has to be skipped, and the baseline must serve as the fallback
    // although it is marked Hidden.
    void WriteRegistry() {
        Runtime.WriteAsset("Skins/ZarnSkinRegistry.json",
                           R"({"DefaultSkin": "base", "Skins": [null, "base", "free", "earned", "future"]})");
        Runtime.WriteAsset("base.json",
                           R"({"SkinId": "base", "IsVanillaBaseline": true, "ReleaseAvailability": "Hidden"})");
        Runtime.WriteAsset("free.json", R"({"SkinId": "free"})");
        Runtime.WriteAsset("earned.json", R"({"SkinId": "earned", "Unlock": {"Mode": "GameplayMilestone"}})");
        Runtime.WriteAsset("future.json", R"({"SkinId": "future", "ReleaseAvailability": "FutureMultiplayerUpdate"})");
    }

    Testing::TestRuntime Runtime;
    SkinAssetLoader Loader{Runtime.GetAssets()};
    CharacterSkinCatalog Catalog{Loader};
};

TEST_F(CharacterSkinCatalogTest, WhateverCannotBeWornResolvesToTheBaseline) {
    WriteRegistry();
    for (const std::string_view id : {"", "unknown", "earned", "future", "BASE"}) {
        const ResolvedCharacterSkin skin = Catalog.ResolveSkin(id);
        EXPECT_EQ(skin.SkinId(), "base") << id;
        EXPECT_TRUE(skin.IsVanilla());
    }
    // Ids ignore case, and a blank champion id means the default champion.
    EXPECT_FALSE(Catalog.ResolveSkin("FREE", " ").IsVanilla());
    // Ignoring locks also passes over release availability, but an unknown id still ends at the
    // baseline.
    EXPECT_EQ(Catalog.ResolveSkinIgnoringLocks("future").SkinId(), "future");
    EXPECT_EQ(Catalog.ResolveSkinIgnoringLocks("unknown").SkinId(), "base");

    const OwnsEverything provider;
    // Ownership opens the earned skin but not the future one, since release availability is a
    // separate condition.
    Catalog.SetUnlockProvider(&provider);
    EXPECT_EQ(Catalog.ResolveSkin("earned").SkinId(), "earned");
    EXPECT_EQ(Catalog.ResolveSkin("future").SkinId(), "base");
    // The catalog outlives the local provider, so the pointer is withdrawn before the test ends.
    // Without a provider the earned skin is locked again.
    Catalog.SetUnlockProvider(nullptr);
    EXPECT_EQ(Catalog.ResolveSkin("earned").SkinId(), "base");
}

TEST_F(CharacterSkinCatalogTest, TheActiveSkinIsRememberedUntilCleared) {
    WriteRegistry();
    Catalog.SetActiveSkinId("free", "ZARN");
    EXPECT_EQ(Catalog.ResolveActiveSkin().SkinId(), "free");
    // A blank id forgets the choice instead of being stored as one.
    Catalog.SetActiveSkinId(" ");
    EXPECT_EQ(Catalog.ResolveActiveSkin().SkinId(), "base");
}

TEST_F(CharacterSkinCatalogTest, WithoutARegistryEverySkinIsInvalidYetUsable) {
    // No registry was written. The result is invalid and has no visual, but callers can still ask
    // it for durations and colours and get defaults.
    const ResolvedCharacterSkin skin = Catalog.ResolveActiveSkin();
    EXPECT_FALSE(skin.IsValid());
    EXPECT_TRUE(skin.IsVanilla());
    EXPECT_EQ(skin.SkinId(), "");
    EXPECT_EQ(skin.Visual(), nullptr);
    EXPECT_FALSE(skin.TryResolveSfxClips("sfx_dash"));
    EXPECT_EQ(skin.ResolveRecallVfx().RecallDurationSeconds, 4.0f);
    EXPECT_EQ(skin.ResolveVfxPalette().PrimaryMagic, ArtBible::ShadowPurple);
}

TEST_F(CharacterSkinCatalogTest, AnotherChampionNeedsARegisteredRegistry) {
    WriteRegistry();
    EXPECT_EQ(Catalog.GetRegistry("moth"), nullptr);
    auto registry = std::make_shared<CharacterSkinRegistrySO>();
    registry->ChampionId = "Moth";
    registry->Skins = {Share({.SkinId = "first", .ChampionId = "moth"}),
                       Share({.SkinId = "marked", .ChampionId = "moth", .IsVanillaBaseline = true})};
    Catalog.RegisterRegistry(registry);
    // The marked baseline wins although it stands second in the list.
    EXPECT_EQ(Catalog.ResolveActiveSkin("moth").SkinId(), "marked");
    EXPECT_EQ(Catalog.ResolveDefinition(registry->Skins[0]).VanillaBaseline(), registry->Skins[1]);
    // The catalog shares this registry, so the removal takes effect without registering again.
    // With no marked skin left, the first entry becomes the default.
    registry->Skins.pop_back();
    EXPECT_EQ(Catalog.ResolveActiveSkin("moth").SkinId(), "first");
}

TEST(CharacterSkinDefinition, IntegrityCheckNamesEachMistake) {
    auto visual = std::make_shared<SkinVisualProfileSO>();
    // One binding with an empty pattern and no material, which must yield two separate messages.
    visual->SubmeshBindings = {{""}};
    const CharacterSkinDefinitionSO skin{.SkinId = "base",
                                         .DisplayName = " ",
                                         .IsVanillaBaseline = true,
                                         .Unlock = {SkinUnlockMode::RedeemCode},
                                         .VisualProfile = visual};
    // The order of the messages is part of the check. The null argument means that there is no
    // baseline whose model could stand in for the missing one.
    EXPECT_THAT(skin.ValidateIntegrity("File", nullptr),
                ElementsAre("File: DisplayName is empty.",
                            "base: VisualProfile has no VisualModelAsset (neither local nor Vanilla fallback).",
                            "base: Vanilla baseline must define VfxProfile.",
                            "base: Vanilla baseline must define AudioProfile.",
                            "base: Vanilla baseline must define UiProfile.",
                            "base: Vanilla baseline must have Unlock.Mode = DefaultUnlocked.",
                            "base: SubmeshBinding[0] has empty SourceMaterialPattern.",
                            "base: SubmeshBinding[0] ('') has null OverrideMaterial."));
}

} // namespace
} // namespace Tarnwick::Core::Skins
