/*
 * Checks the shipped enemy, champion and blast cone models against what the presets and rigs ask
 * of them: size, triangle budgets, clips, bones, slots and named children. The asset checks load
 * through the store of a runtime made for that test, pick out the one skinned node with BodyOf,
 * and hand its geometry and clips to the shared Expect helpers. Lookups by name give null when
 * nothing matches, so the tests assert a pointer before they follow it. The pose tests instead
 * instantiate into the scene, stop the player, set one clip state by hand and sample it before
 * they read any bone.
 */
#include "base/Text.h"
#include "core/horde/EnemyArchetypeDefinition.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Model.h"
#include "engine/assets/Template.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinAnimationClipResolver.h"
#include "skins/SkinAssetLoader.h"
#include "skins/SkinSubmeshSemanticBinder.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <set>
#include <span>

namespace Tarnwick {
namespace {

using Core::EnemyArchetypeId;
using Engine::AnimationClip;
using Engine::ClipWrap;
using Engine::Model;
using Engine::ModelNode;
using Engine::Template;

// Rotation and scale gathered from a node up to its root. Position is left out because the anchor
// checks compare only directions and size.
struct BonePoseInModel {
    Quat Rotation = NoRotation;
    Vec3 Scale{1.0f};
};

// Finds by exact, case-sensitive name and returns null when there is no match. The pointer leads
// into the container itself, so the container has to outlive it. If two items share a name, the
// first one wins.
template <typename Items>
const typename Items::value_type* Named(const Items& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Items::value_type::Name);
    return found == items.end() ? nullptr : &*found;
}

/// The model's only mesh, which must be skinned.
const ModelNode* BodyOf(const Model& model) {
    const auto draws = [](const ModelNode& node) { return node.Geometry != nullptr; };
    const auto body = std::ranges::find_if(model.Nodes, draws);
    // The count is tested first because a model without geometry leaves the iterator at the end,
    // and the short circuit keeps it from being followed. Two or more drawing nodes, or one
    // without bones, also give null.
    return std::ranges::count_if(model.Nodes, draws) == 1 && !body->Bones.empty() ? &*body : nullptr;
}

/// How many times a software renderer shades each vertex of a detail level, counted over the vertices the level uses.
/// Such a renderer shades an indexed draw in runs of 1024 corners through a cache of 256 vertices keyed by index, so a
/// triangle order that wanders over the body shades each vertex two or three times, and that costs the drawing thread.
double ShadingsPerVertex(const Engine::Mesh& mesh, int level) {
    constexpr std::size_t CacheSize = 256;
    constexpr std::size_t RunLength = 1024;
    std::size_t shadings = 0;
    std::set<std::uint32_t> used;
    for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
        const std::span<const std::uint32_t> corners = mesh.SubMeshIndices(slot, level);
        // A new cache for each slot, since each slot is a draw of its own. Entries are signed and
        // 64 bits wide so that the -1 of an empty entry can't equal any 32-bit index.
        std::array<std::int64_t, CacheSize> cached{};
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            // Corner 0 also meets this condition, so the cache is emptied before its first lookup.
            // As 1024 is not a multiple of three, a run may end in the middle of a triangle.
            if (corner % RunLength == 0) {
                cached.fill(-1);
            }
            // Each index has one possible place, its remainder by 256. Indices 5 and 261 both land
            // in entry 5, so a draw that alternates between them shades at every corner.
            std::int64_t& entry = cached[corners[corner] % CacheSize];
            if (entry != corners[corner]) {
                entry = corners[corner];
                ++shadings;
            }
        }
        // Gathered over all slots, so a vertex that two slots share counts once here though each
        // slot shades it. Splitting a body into more slots therefore raises the result.
        used.insert(corners.begin(), corners.end());
    }
    // A level with no corners returns 0 instead of dividing zero by zero, and so passes an upper
    // limit.
    return used.empty() ? 0.0 : static_cast<double>(shadings) / static_cast<double>(used.size());
}

// Takes the most triangles allowed at detail levels 0, 1 and 2, each summed over all slots of the
// mesh. Both checks only record a failure, so one run reports every level that is over.
void ExpectWithinBudgets(const Engine::Mesh& mesh, std::array<std::size_t, 3> budgets) {
    for (int level = 0; level < 3; ++level) {
        std::size_t triangles = 0;
        for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
            triangles += mesh.SubMeshIndices(slot, level).size() / 3;
        }
        EXPECT_LE(triangles, budgets.at(static_cast<std::size_t>(level))) << "detail level " << level;
        // At this limit a level that uses 2000 vertices may cost at most 2500 shadings.
        EXPECT_LE(ShadingsPerVertex(mesh, level), 1.25) << "detail level " << level << " scatters its triangles";
    }
}

/// Whether any bone turns, moves or swells in the clip by more than a hair.
bool Moves(const AnimationClip& clip) {
    // Each key is compared with the first key of its track, not with the one before, so a slow
    // drift counts once it has gone far enough. A track without keys never reaches front() and
    // counts as still.
    return std::ranges::any_of(clip.Tracks, [](const Engine::AnimationTrack& track) {
        return std::ranges::any_of(track.Values, [&](Vec4 value) {
            // A quaternion and its negative are the same turn, so a key on the far side is flipped
            // before the difference is taken. Without this a still bone whose sign changes between
            // keys would seem to move.
            const float sign =
                track.Target == Engine::AnimationTrack::Property::Rotation && Dot(value, track.Values.front()) < 0.0f
                    ? -1.0f
                    : 1.0f;
            // For unit rotations a difference of 0.01 is a turn of a little over one degree. For
            // moves and scales it is 0.01 in the track's own units.
            return glm::length(value * sign - track.Values.front()) > 0.01f;
        });
    });
}

// Needs model.Clips to be set, which the callers assert beforehand. The ASSERT on a missing clip
// leaves only this function, so a caller goes on to its next clip.
void ExpectClip(const Model& model, std::string_view name, ClipWrap wrap) {
    const AnimationClip* clip = Named(*model.Clips, name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->Wrap, wrap) << name;
    EXPECT_TRUE(Moves(*clip)) << name << " stands still";
    for (const Engine::AnimationTrack& track : clip->Tracks) {
        // A rotation and its negative are the same.
        const float sign = track.Target == Engine::AnimationTrack::Property::Rotation &&
                                   Dot(track.Values.front(), track.Values.back()) < 0.0f
                               ? -1.0f
                               : 1.0f;
        // Only a looping clip has to end where it began, as its last key is followed by its first.
        // A rotation that runs from (0, 0, 0, 1) to (0, 0, 0, -1) passes, because the sign turns
        // the end back.
        if (wrap == ClipWrap::Loop) {
            EXPECT_THAT(track.Values.back() * sign, Testing::Near(track.Values.front(), 0.01f))
                << model.Nodes[track.Bone].Name << " jumps where " << name << " loops";
        }
    }
}

class Cast : public testing::Test {
protected:
    // Declared before the reference below, which is taken from it when the fixture is built. Each
    // test gets its own fixture, so MissingPaths() speaks only of what that test asked for.
    Testing::TestRuntime _runtime{{.Assets = Testing::AssetSource::Game}};
    Engine::AssetStore& _assets = _runtime.GetAssets();
};

class EnemyTemplate : public Cast, public testing::WithParamInterface<int> {
protected:
    // Checks the clips that the driver component names against the preset. Each row gives the
    // driver's field, the wrap that its clip must have, and whether this kind of enemy needs one
    // at all.
    void ExpectClips(const Model& model, const Json& driver) const {
        struct Role {
            const char* Field;
            ClipWrap Wrap;
            bool Needed;
        };
        const bool burrows =
            _id == EnemyArchetypeId::MiniBossOrmivaneYshTarra || _id == EnemyArchetypeId::BossBaronGrummoth;
        for (const Role& role :
             {Role{"ClipIdle", ClipWrap::Loop, true}, Role{"ClipRun", ClipWrap::Loop, _preset.MoveSpeed > 0.0f},
              Role{"ClipAttack", ClipWrap::Once, true}, Role{"ClipSpell", ClipWrap::Once, true},
              Role{"ClipStun", ClipWrap::Loop, true}, Role{"ClipBurrow", ClipWrap::Loop, burrows},
              Role{"ClipDeath", ClipWrap::Hold, _preset.IsBossTier()}}) {
            const std::string_view name = driver[role.Field].String().value_or("");
            // Compared both ways: a needed clip must be named, and one that is not needed must be
            // left out. An enemy with MoveSpeed 0 fails if its driver still names a ClipRun.
            EXPECT_EQ(!name.empty(), role.Needed) << role.Field;
            if (!name.empty()) {
                ExpectClip(model, name, role.Wrap);
            }
        }
        if (const AnimationClip* death = Named(*model.Clips, driver["ClipDeath"].String().value_or(""))) {
            // 1.25 s at 1.15 times the speed plays 1.4375 s of the clip, which the limit rounds
            // up. A longer clip would be cut off before its end.
            EXPECT_LE(death->Length, 1.44f) << "the body is taken away after 1.25 s at 1.15 times the speed";
        }
        // An enemy that stands still has no run to match. For a MoveSpeed of 3 the reference speed
        // has to lie between 2.4 and 4, and a missing one divides by zero and fails as infinity.
        if (_preset.MoveSpeed > 0.0f) {
            // Well inside the range over which the driver matches the clip to the ground.
            EXPECT_NEAR(_preset.MoveSpeed / driver["RefRunSpeed"].Number().value_or(0.0), 1.0, 0.25);
        }
    }

    // Checks the helper children against the preset's radius and height, so that the disc is wider
    // than the enemy, the dome is taller and the marker hangs above the head.
    void ExpectOverlays(const Template& enemy) const {
        for (const char* name : {"ContactShadowDisc", "EliteAura", "ShieldDome", "GloomMarker"}) {
            // An ASSERT, since the lines below follow these pointers without another test.
            ASSERT_NE(Named(enemy.Children, name), nullptr) << name;
        }
        EXPECT_GT(Named(enemy.Children, "ContactShadowDisc")->Scale.x, _preset.Radius * 2.0f);
        EXPECT_GT(Named(enemy.Children, "ShieldDome")->Scale.y, _preset.TargetVisualHeight);
        EXPECT_GT(Named(enemy.Children, "GloomMarker")->Position.y, _preset.TargetVisualHeight);
        // Comparing the two truths makes the fissure required on this one boss and forbidden on
        // every other enemy.
        EXPECT_EQ(Named(enemy.Children, "BaronVoidFissure") != nullptr, _id == EnemyArchetypeId::BossBaronGrummoth);
    }

    // Has to stay above _preset, which is built from it. Members are initialised in the order they
    // are declared, whatever order a constructor might list.
    const EnemyArchetypeId _id = static_cast<EnemyArchetypeId>(GetParam());
    const Core::EnemyArchetypeDefinition _preset = Core::EnemyArchetypeDefinition::CreatePreset(_id);
};

TEST_P(EnemyTemplate, HasTheSizeClipsAndChildrenOfItsKind) {
    const auto enemy = _assets.Load<Template>(fmt::format("Enemies/Enemy_{}", ToString(_id)));
    ASSERT_TRUE(enemy);
    const Template* visual = Named(enemy->Children, "ModelVisual");
    // Each test guards the next one, and all that follows reads through these pointers, ExpectClip
    // included, which takes Clips as given.
    ASSERT_TRUE(visual && visual->MountedModel && visual->MountedModel->Clips);
    const ModelNode* body = BodyOf(*visual->MountedModel);
    ASSERT_TRUE(body);

    const Bounds box = body->Geometry->LocalBounds();
    // A ratio, so that small and large enemies get the same 6 percent. For a TargetVisualHeight of
    // 2 the top may lie between 1.88 and 2.12.
    EXPECT_NEAR(box.Max.y / _preset.TargetVisualHeight, 1.0f, 0.06f);
    EXPECT_LT(box.Min.y, 0.05f) << "it floats";
    // Half the box's diagonal is the radius of a ball around it. For a height of 2 that may be 2.9
    // at most, so wide limbs count as well as height.
    EXPECT_LE(glm::length(box.Size()) / 2, 1.45f * _preset.TargetVisualHeight) << "it sprawls";
    // Boss tier is asked first, so a boss gets the largest budget whatever its radius is. Among
    // the others a radius above 0.8 decides, and one of exactly 0.8 gets the smallest budget.
    if (_preset.IsBossTier()) {
        ExpectWithinBudgets(*body->Geometry, {10000, 5000, 1200});
    } else if (_preset.Radius > 0.8f) {
        ExpectWithinBudgets(*body->Geometry, {4000, 2000, 500});
    } else {
        ExpectWithinBudgets(*body->Geometry, {3000, 900, 300});
    }

    // The driver must be the first component, because the next line reads its clip fields from
    // that place.
    ASSERT_EQ(enemy->Components.at(0)["Type"].String(), "EnemyAnimationDriver");
    ExpectClips(*visual->MountedModel, enemy->Components[0]);
    ExpectOverlays(*enemy);
    EXPECT_THAT(_assets.MissingPaths(), testing::IsEmpty());
}

/// The lowest point of the skinned body as the bones stand now.
float LowestPoint(const Engine::SkinnedMeshRenderer& body) {
    const Engine::MeshData& mesh = body.GetMesh()->Data();
    float lowest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < mesh.Positions.size(); ++index) {
        // Starts from zero because it is a weighted sum of bone matrices. If a vertex hangs 0.75
        // on a bone that stays put and 0.25 on one that sinks by 0.4, it sinks by 0.1.
        Mat4 skin(0.0f);
        for (int joint = 0; joint < 4; ++joint) {
            skin += body.SkinMatrix(mesh.Joints[index][static_cast<std::size_t>(joint)]) * mesh.Weights[index][joint];
        }
        lowest = std::min(lowest, TransformPoint(skin, mesh.Positions[index]).y);
    }
    return lowest;
}

TEST_P(EnemyTemplate, KeepsTheBodyOutOfTheGroundInEveryClip) {
    Engine::SceneObject* enemy = _runtime.GetScene().Instantiate(fmt::format("Enemies/Enemy_{}", ToString(_id)));
    ASSERT_TRUE(enemy);
    auto* player = enemy->GetComponentInChildren<Engine::AnimationPlayer>();
    const auto* body = enemy->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(player && body);
    // Roots may stand in the ground; nothing may go deeper than the model stands at rest.
    const float floor = std::min(body->GetMesh()->LocalBounds().Min.y, 0.0f) - 0.04f * _preset.TargetVisualHeight;
    // Taken by reference, since the loop changes the player's own states. A copy would leave the
    // pose as it was.
    for (Engine::ClipState& clip : player->States()) {
        constexpr int Samples = 12;
        // Runs up to and including Samples, which gives 13 poses with both ends of the clip among
        // them. A clip of 2 s is sampled about every 0.17 s.
        for (int sample = 0; sample <= Samples; ++sample) {
            // The player is stopped before one state is enabled by hand, so that the pose shows
            // this clip at this time. Sample() then has to run before LowestPoint reads the bones.
            player->Stop();
            clip.Enabled = true;
            clip.Weight = 1.0f;
            clip.Time = clip.Length() * static_cast<float>(sample) / Samples;
            player->Sample();
            EXPECT_GE(LowestPoint(*body), floor) << clip.Name() << " at " << clip.Time << " s";
        }
    }
}

// Makes one test for each number from 0 up to the count, so the enum's values must run without
// gaps from zero. The names become test names, which have to differ and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cast, EnemyTemplate, testing::Range(0, Core::EnemyArchetypeCount), [](const auto& kind) {
    return std::string(ToString(static_cast<EnemyArchetypeId>(kind.param)));
});

class ChampionModel : public Cast, public testing::WithParamInterface<const char*> {};

/// The way the game plays each of the champion's clips.
constexpr std::pair<const char*, ClipWrap> ZarnClipWraps[] = {
    {"Idle_Loop", ClipWrap::Loop},      {"Idle_Hold", ClipWrap::Loop},       {"Run_Base", ClipWrap::Loop},
    {"Run_Haste", ClipWrap::Loop},      {"Run_Slow", ClipWrap::Loop},        {"Spell4_Dash", ClipWrap::Loop},
    {"Paxwarden", ClipWrap::Loop},      {"KnockUp_Loop", ClipWrap::Loop},    {"Stunned", ClipWrap::Loop},
    {"Dance_Base", ClipWrap::Loop},     {"Run_Haste_Start", ClipWrap::Once}, {"Spawn", ClipWrap::Once},
    {"Attack1_Start", ClipWrap::Once},  {"Attack2_Start", ClipWrap::Once},   {"Crit_Start", ClipWrap::Once},
    {"Attack_Passive", ClipWrap::Once}, {"Spell1_Base", ClipWrap::Once},     {"Spell1_Run", ClipWrap::Once},
    {"Spell2_BASE", ClipWrap::Once},    {"Spell2_Moving", ClipWrap::Once},   {"Spell3_0", ClipWrap::Once},
    {"Spell4_Cast", ClipWrap::Once},    {"Spell4_Attack", ClipWrap::Once},   {"KnockUp_Start", ClipWrap::Once},
    {"Death", ClipWrap::Hold},          {"Recall", ClipWrap::Hold},          {"Recall_Winddown", ClipWrap::Once},
};

/// A node's turn and size at rest, in the model's own space.
BonePoseInModel RestInModel(const Model& model, std::size_t node) {
    BonePoseInModel rest;
    // Climbs from the node to its root and stops at the node whose Parent is empty, which is still
    // included.
    for (std::optional<std::size_t> at = node; at; at = model.Nodes[*at].Parent) {
        const Engine::BonePose& pose = model.Nodes[*at].Pose;
        // The parent goes on the left because its turn applies after the child's. The other order
        // gives a different direction as soon as two bones turn about different axes.
        rest.Rotation = pose.Rotation * rest.Rotation;
        // Only the product along the chain is kept, so a parent of 2 over a child of 0.5 comes out
        // as 1.
        rest.Scale *= pose.Scale;
    }
    return rest;
}

TEST_P(ChampionModel, HasTheSizeClipsBonesAndSlotsThatTheRigsUse) {
    const auto model = _assets.Load<Model>(fmt::format("Skins/{}/Zarn", GetParam()));
    ASSERT_TRUE(model);
    const ModelNode* body = BodyOf(*model);
    ASSERT_TRUE(body && model->Clips);

    EXPECT_NEAR(body->Geometry->LocalBounds().Max.y, 1.9f, 0.4f);
    ExpectWithinBudgets(*body->Geometry, {10000, 5000, 1200});
    // Here it is enough that the clips exist. The table in the next loop also checks how they
    // wrap, that they move and that their loops close.
    for (const std::string_view clip : Core::Skins::SkinAnimationClipResolver::ZarnGameplayRequiredClips) {
        EXPECT_TRUE(Named(*model->Clips, clip)) << clip;
    }
    for (const auto& [clip, wrap] : ZarnClipWraps) {
        ExpectClip(*model, clip, wrap);
    }
    // Names are compared in lower case, so "Run_Base" and "run_base" count as the same name even
    // though Named tells them apart.
    std::set<std::string> names;
    for (const AnimationClip& clip : *model->Clips) {
        EXPECT_TRUE(names.insert(Text::ToLower(clip.Name)).second) << clip.Name << " is named twice";
    }
    // A missing recall has already failed in the loop over ZarnClipWraps, so the test here only
    // keeps a null from being followed. At the limits, 2 s at half speed and 12 s at triple speed
    // both fill the channel.
    if (const AnimationClip* recall = Named(*model->Clips, "Recall")) {
        // Played at its length over the channel's four seconds, at 0.5 to 3 times the speed.
        EXPECT_THAT(recall->Length, testing::AllOf(testing::Ge(2.0f), testing::Le(12.0f)));
    }
    if (const AnimationClip* winddown = Named(*model->Clips, "Recall_Winddown")) {
        EXPECT_LE(winddown->Length, 0.75f);
    }

    for (const char* bone :
         {"Shadow_Root_Ground", "Shadow_Body2_Ground", "Shadow_Body3_Ground", "Shadow_Body4_Ground"}) {
        EXPECT_TRUE(Named(model->Nodes, bone)) << bone;
    }
    for (const char* anchor : {"Shadow_Body1_SKN", "Shadow_Body2_SKN", "Shadow_Body3_SKN", "Shadow_Body4_SKN"}) {
        // Has to point into model->Nodes itself, because the node's index is worked out below as
        // its distance from the start of that array.
        const ModelNode* node = Named(model->Nodes, anchor);
        ASSERT_TRUE(node) << anchor;
        // The veils hang along the bone's +x, which runs back down the spine, with +y up and nothing scaled.
        const BonePoseInModel rest = RestInModel(*model, static_cast<std::size_t>(node - model->Nodes.data()));
        // Both vectors have length one, so the product is the cosine of the angle between them,
        // and 0.95 allows about 18 degrees.
        EXPECT_GT(Dot(rest.Rotation * Vec3(1, 0, 0), Vec3(0, 0, -1)), 0.95f) << anchor;
        EXPECT_GT(Dot(rest.Rotation * Vec3(0, 1, 0), Vec3(0, 1, 0)), 0.95f) << anchor;
        EXPECT_THAT(rest.Scale, Testing::Near(Vec3(1.0f), 0.001f)) << anchor;
    }
    for (const char* slot : {"Body", "Shadow", "EyeDefault", "Ult"}) {
        EXPECT_TRUE(Named(body->Slots, slot)) << slot;
    }
    for (const ModelNode& node : model->Nodes) {
        // Any part of a name counts, so a bone called "ContactShadow_01" would fail as well. The
        // "Shadow_Body" bones pass, since none of these words occurs in them.
        for (const char* helper : {"Silhouette", "ZarnShadowVeil", "GroundIndicator", "ContactShadow", "MoveWake",
                                   "ShieldDome", "EliteAura", "GloomMarker", "AuraVolume", "BaronVoidFissure"}) {
            EXPECT_EQ(node.Name.find(helper), std::string::npos) << node.Name << " is taken for a helper";
        }
    }
    EXPECT_THAT(_assets.MissingPaths(), testing::IsEmpty());
}

/// Where the head's front points as the bones stand now, against where it points at rest.
Vec3 FaceDirection(const Engine::SceneObject& head, Quat rest) {
    // Undoing the rest rotation first leaves only the turn made since then, whatever axes the head
    // bone has. With the bones at rest the result is (0, 0, 1), so the model is taken to face +z.
    return head.GetTransform().Rotation() * Inverse(rest) * Vec3(0, 0, 1);
}

TEST_P(ChampionModel, StillFacesOutWhereTheRecallIsShownFrozen) {
    // The benchmark photographs the recall frozen late in its channel, from his front.
    constexpr float ShownAt = 0.84f;
    const auto model = _assets.Load<Model>(fmt::format("Skins/{}/Zarn", GetParam()));
    ASSERT_TRUE(model);
    Engine::SceneObject& zarn = _runtime.GetScene().Instantiate(Template{.Name = "Zarn", .MountedModel = model});
    auto* player = zarn.GetComponentInChildren<Engine::AnimationPlayer>();
    const Engine::SceneObject* head = zarn.FindDescendant("Head");
    ASSERT_TRUE(player && head);
    Engine::ClipState* recall = player->FindState("Recall");
    ASSERT_NE(recall, nullptr);

    // Read before anything is sampled. After Sample() the head would already be turned, and the
    // face would seem to point forward in any pose.
    const Quat rest = head->GetTransform().Rotation();
    player->Stop();
    recall->Enabled = true;
    recall->Weight = 1.0f;
    // A recall of 5 s is shown at 4.2 s.
    recall->Time = recall->Length() * ShownAt;
    player->Sample();
    // The z part of a unit vector is the cosine of its angle to +z, so the face may turn about 72
    // degrees away.
    EXPECT_GT(FaceDirection(*head, rest).z, 0.3f) << "his face is turned away";
}

// Each value serves both as the folder under Skins and as the name of its test, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cast, ChampionModel,
                         testing::Values("Classic", "Solvarren", "Halcyra", "Noctaris", "JubbletonParty"),
                         [](const auto& skin) { return std::string(skin.param); });

TEST_F(Cast, EachSkinThatRecallsWithAPropHoldsOne) {
    using namespace Core::Skins;
    SkinAssetLoader loader(_assets);
    CharacterSkinCatalog catalog(loader);
    const auto registry = catalog.GetRegistry();
    ASSERT_TRUE(registry);
    int withProps = 0;
    for (const SkinDefinitionRef& definition : registry->Skins) {
        SCOPED_TRACE(definition->SkinId);
        // Both leases are kept in variables until the end of the round, because the profile and
        // the model read below are reached through them.
        const VisualLease visual = loader.TryAcquireVisualProfile(*definition);
        const VfxLease effects = loader.TryAcquireVfxProfile(*definition);
        ASSERT_TRUE(visual && effects && visual.Profile()->VisualModelAsset);
        const SkinRecallVfxConfig recall = catalog.ResolveDefinition(definition).ResolveRecallVfx();

        const Engine::SceneObject& model = _runtime.GetScene().Instantiate(*visual.Profile()->VisualModelAsset);
        const SkinHierarchyInspection slots = SkinSubmeshSemanticBinder::InspectHierarchy(
            model, visual.Profile().get(), registry->DefaultSkin->VisualProfile.get());
        // Holds in both directions: a skin that recalls with a prop must have a slot for it, and a
        // skin that doesn't must have none that would show one.
        EXPECT_EQ(slots.Plan.GetSlotIndicesForRole(SkinSubmeshRole::RecallProp).empty(), !recall.UsesRecallProp);
        if (recall.UsesRecallProp) {
            EXPECT_TRUE(recall.RecallPropMaterial) << "the prop would stay invisible";
            ++withProps;
        }
    }
    // Without this count the test would also pass if no skin used a prop, and the check of the
    // material would never have run.
    EXPECT_GE(withProps, 1) << "the party skin recalls with a needle";
    EXPECT_THAT(_assets.MissingPaths(), testing::IsEmpty());
}

TEST_F(Cast, BlastConeSitsOnTheGroundWithinReachAndSwaysAndBursts) {
    const auto cone = _assets.Load<Template>("Props/BlastCone");
    ASSERT_TRUE(cone && cone->MountedModel && cone->MountedModel->Clips);
    const ModelNode* body = BodyOf(*cone->MountedModel);
    ASSERT_TRUE(body);
    // The reach below takes the largest of the four sides, with the minima negated, so a cone that
    // stands off its origin fails even if it is narrow.
    const Bounds box = body->Geometry->LocalBounds();
    EXPECT_NEAR(box.Min.y, 0.0f, 0.05f) << "its origin is on the ground";
    EXPECT_GT(box.Max.y, 0.8f) << "it stands out of the grass";
    // The champion sets it off from 1.6 m away, which should be no nearer than it looks.
    EXPECT_LE(std::max({-box.Min.x, box.Max.x, -box.Min.z, box.Max.z}), 1.6f);
    // Both must move, but only the idle has to end as it began. The trigger may finish in another
    // pose.
    ExpectClip(*cone->MountedModel, "Idle1", ClipWrap::Loop);
    ExpectClip(*cone->MountedModel, "Trigger", ClipWrap::Once);
    EXPECT_THAT(_assets.MissingPaths(), testing::IsEmpty());
}

} // namespace
} // namespace Tarnwick
