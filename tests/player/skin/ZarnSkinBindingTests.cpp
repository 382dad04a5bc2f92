/*
 * Exercises the switching of champion skins: which model ends up mounted, which assets stay
 * leased, and what callers are told. Immediate switches take effect within the call, while later
 * ones finish in the frames that follow and report through a callback. A replaced model is
 * switched off at once but leaves the scene only when a frame runs, so tests run frames before
 * they count models. Failure, locks, overtaking, re-entry and destruction must each end with at
 * most one model and with no lease left over.
 */
#include "core/world/ArenaMapData.h"
#include "player/SkinnedChampionFixture.h"
#include "player/recall/ZarnRecallController.h"
#include "support/LogCapture.h"

namespace Tarnwick::Player {
namespace {

using testing::ElementsAre;
using Testing::Near;

class SkinBinding : public Testing::SkinnedChampionTest {
protected:
    // Returns whether a load is now pending. The outcome itself arrives in Results, in the order
    // in which the callbacks run; the list belongs to the fixture, so it can still be written
    // after the champion is gone.
    bool WearLater(std::string_view skinId) {
        return Binding.ApplySkinByIdAsync(skinId, [this](bool mounted) { Results.push_back(mounted); },
                                          {.BypassUnlockCheck = true});
    }

    // Looks at direct children by name prefix, so an outgoing model still counts until a frame has
    // removed it.
    std::ptrdiff_t CountModels() const {
        return std::ranges::count_if(Champion.Children(),
                                     [](const auto* child) { return child->Name().starts_with("ZarnVisual"); });
    }

    std::vector<bool> Results;
};

// Names come in slot order, so that they can be indexed by slot. Each slot must hold a material,
// since the pointers are followed unchecked.
std::vector<std::string> MaterialNames(const Engine::Renderer& renderer) {
    std::vector<std::string> names;
    for (const auto& material : renderer.Materials()) {
        names.push_back(material->Name());
    }
    return names;
}

TEST_F(SkinBinding, MountsTheBaselineOnAChampionWithoutAModel) {
    EXPECT_TRUE(Binding.BindDefaultOrActive().IsVanilla());
    ASSERT_EQ(CountModels(), 1);
    EXPECT_EQ(Binding.MountedSkinId(), "zarn_classic");
    EXPECT_THAT(Visual().GetTransform().LocalPosition(), Near(Vec3{0.0f, 0.099f, 0.0f}));
}

TEST_F(SkinBinding, KeepsAndDressesTheBaselineThatTheScenePlaced) {
    // The model is found by its name under the champion. Binding twice must neither mount a second
    // one nor add another silhouette: the two skinned meshes are the body and its outline.
    Engine::SceneObject& placed = *Game.GetScene().Instantiate("ClassicModel", &Champion);
    placed.SetName("ZarnVisual");
    Binding.BindDefaultOrActive();
    Binding.BindDefaultOrActive();

    EXPECT_EQ(CountModels(), 1);
    EXPECT_EQ(&Visual(), &placed);
    EXPECT_THAT(MaterialNames(Body()), ElementsAre("Body", "Shadow", "EyeDefault", "Ult", "Hidden"));
    EXPECT_EQ(placed.GetComponentsInChildren<Engine::SkinnedMeshRenderer>().size(), 2U);
    const auto silhouette = MaterialNames(Part<Engine::Renderer>("ZarnSilhouetteMesh"));
    EXPECT_EQ(silhouette[BodySlot], "Silhouette");
    EXPECT_EQ(silhouette[UltSlot], "Hidden");
}

TEST_F(SkinBinding, ASwitchLeavesOneModelAndOnlyTheNewLeases) {
    ASSERT_TRUE(Wear("party"));
    EXPECT_EQ(Loader.GetVfxLeaseCount("party"), 1);
    EXPECT_EQ(Themes.ActiveZarnTheme().SkinId, "party");
    const Engine::SceneObject& outgoing = Visual();

    ASSERT_TRUE(Wear("gold"));
    // Read before a frame runs, while the outgoing model still exists.
    EXPECT_FALSE(outgoing.IsActive());
    EXPECT_THAT(Visual().GetTransform().LocalPosition(), Near(Vec3{0.0f, 0.117f, 0.0f}));
    EXPECT_THAT(Loader.GetLoadedLazySkinIds(), ElementsAre("gold"));
    EXPECT_EQ(Loader.GetVfxLeaseCount("party"), 0);
    Game.RunFrames();
    EXPECT_EQ(CountModels(), 1);

    // Destroying the champion has to give back the lease on gold, the skin still worn.
    Champion.Destroy();
    Game.RunFrames();
    EXPECT_EQ(Loader.LoadedLazyVisualCount(), 0);
}

TEST_F(SkinBinding, TheMountedSkinIsOnlyBoundAgain) {
    Wear("party");
    const Engine::SceneObject& model = Visual();
    int binds = 0;
    // Connected after the first mount, so the two binds counted below come from the two repeated
    // requests.
    const Connection bound = Binding.OnSkinBound.Connect([&](const auto&) { ++binds; });

    EXPECT_TRUE(Wear("PARTY"));
    // False means that nothing is pending, not that the switch failed: the callback has already
    // run with true. Neither repeat may take a further lease.
    EXPECT_FALSE(WearLater("party"));
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_EQ(binds, 2);
    EXPECT_EQ(&Visual(), &model);
    EXPECT_EQ(Loader.GetLeaseCount("party"), 1);
    EXPECT_EQ(Loader.GetVfxLeaseCount("party"), 1);
}

TEST_F(SkinBinding, LockedAndBrokenSkinsGiveTheBaseline) {
    const Testing::LogCapture log;
    // A locked skin still returns true, because the baseline was mounted in its place. A broken
    // one returns false, although the baseline is mounted then as well, and not the gold skin worn
    // before.
    EXPECT_TRUE(Binding.ApplySkinById("party"));
    EXPECT_EQ(Binding.MountedSkinId(), "zarn_classic");

    Wear("gold");
    EXPECT_FALSE(Wear("broken"));
    EXPECT_EQ(Binding.MountedSkinId(), "zarn_classic");

    Wear("gold");
    WearLater("broken");
    Game.RunFrames(2);
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_TRUE(Binding.IsVanillaActive());
    EXPECT_EQ(Loader.LoadedLazyVisualCount(), 0);
}

TEST_F(SkinBinding, TheLastOfTwoPendingSwitchesWins) {
    ASSERT_TRUE(WearLater("gold"));
    ASSERT_TRUE(WearLater("party"));
    Game.RunFrames(3);
    // The overtaken request is answered with false and its lease is returned, so each callback
    // runs exactly once.
    EXPECT_THAT(Results, ElementsAre(false, true));
    EXPECT_EQ(Binding.MountedSkinId(), "party");
    EXPECT_THAT(Loader.GetLoadedLazySkinIds(), ElementsAre("party"));
}

TEST_F(SkinBinding, AnImmediateSwitchOvertakesAPendingOne) {
    ASSERT_TRUE(WearLater("gold"));
    Wear("zarn_classic");
    Game.RunFrames(2);
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_EQ(Binding.MountedSkinId(), "zarn_classic");
    EXPECT_EQ(Loader.LoadedLazyVisualCount(), 0);
}

TEST_F(SkinBinding, ALoadThatOutlivesTheBindingOnlyGivesBackItsLease) {
    ASSERT_TRUE(WearLater("gold"));
    // Removes the champion and its binding while the load is under way. The callback must still
    // run, with false.
    Game.GetScene().Clear();
    Game.RunFrames(2);
    EXPECT_THAT(Results, ElementsAre(false));
    EXPECT_EQ(Loader.LoadedLazyVisualCount(), 0);
}

TEST_F(SkinBinding, AListenerMaySwitchTheSkinAgain) {
    // The inner switch to gold runs while the switch to party is still announcing itself. When the
    // outer call resumes, it must not put party back. The check on the id keeps the listener from
    // calling itself without end.
    const Connection bound = Binding.OnSkinBound.Connect([&](const auto& skin) {
        if (skin.SkinId() == "party") {
            Wear("gold");
        }
    });
    Wear("party");
    Game.RunFrames();
    EXPECT_EQ(CountModels(), 1);
    EXPECT_EQ(Binding.ResolvedSkin().SkinId(), "gold");
    EXPECT_THAT(Loader.GetLoadedLazySkinIds(), ElementsAre("gold"));
}

TEST_F(SkinBinding, RigsInFullSwingSurviveTheModelBeingFreed) {
    auto& shadow = Champion.AddComponent<ZarnShadowPresenceRig>();
    auto& animation = Champion.AddComponent<ZarnAnimationDriver>(Services);
    auto& recall = Champion.AddComponent<ZarnRecallController>(Services, animation, Binding);
    const Core::ArenaMapData map;
    // Height and knock-up keep the shadow curled, so the spine of each new model must show a
    // rotation other than none.
    shadow.SetRigContext({.Map = &map, .Altitude = 2.0f, .IsKnockedUp = true});

    for (const char* skinId : {"party", "gold", "zarn_classic", "party"}) {
        Binding.ApplySkinById(skinId, {.BypassUnlockCheck = true, .UnloadUnusedPrevious = true});
        // From the second round on, this shows that the switch ended the recall started in the
        // round before.
        EXPECT_FALSE(recall.IsActive());
        recall.TryStartRecall();
        Game.RunFrames(2);
        EXPECT_NE(Visual().FindDescendant("Shadow_Root_Ground")->GetTransform().LocalRotation(), NoRotation);
        EXPECT_NE(Visual().FindDescendant("ZarnShadowVeil_SpineTail"), nullptr);
    }

    // Now the model vanishes without a switch, and the rigs are called while they have none. Party
    // was the last skin mounted, so asking for it again must build a new model and not merely bind
    // the lost one.
    Visual().Destroy();
    Game.RunFrames(2);
    animation.SetDoomReadyVisual(true);
    animation.PlayDash();
    recall.CancelRecall();
    EXPECT_TRUE(Wear("party"));
    EXPECT_EQ(CountModels(), 1);
}

TEST_F(SkinBinding, MendedMeshesGoWithTheLastLease) {
    const Connection hook = ZarnSkinBinding::RegisterMeshEvictionHook(Loader, Normals);
    Wear("gold");
    Normals.EnsureCharacterOutlineNormals(Body());
    ASSERT_EQ(Normals.CachedUniqueMeshCount(), 1);
    // Gold loses its last lease here, which must also evict the mended mesh cached for its body.
    Wear("zarn_classic");
    EXPECT_EQ(Normals.CachedUniqueMeshCount(), 0);
}

} // namespace
} // namespace Tarnwick::Player
