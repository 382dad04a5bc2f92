/*
 * Checks how a submesh slot gets its role and its four flags, then how a whole model is inspected
 * and dressed. The first test feeds bare material names to the resolver, and the second adds
 * profiles whose bindings compete with those names. The last builds a small object tree, reads the
 * plan and its summary, and applies the plan to real renderers while the log is captured. Expected
 * flags are written as four-letter strings, so that one comparison covers all four and a failure
 * shows which one differs.
 */
#include "skins/SkinSubmeshSemanticBinder.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Tarnwick::Core::Skins {
namespace {

using namespace SkinSubmeshSemanticBinder;
using Alpha = SkinSourceAlphaMode;
using Role = SkinSubmeshRole;
using testing::ElementsAre;

/// A letter for each of silhouette, ink, hidden and transparency.
std::string Flags(const ResolvedSubmeshSlot& slot) {
    // The position is fixed and a dash stands for false, so "S--T" means in the silhouette, not
    // inked, not hidden, transparency kept.
    return {slot.IncludeInOccludedSilhouette ? 'S' : '-', slot.IncludeInToonInking ? 'I' : '-',
            slot.HiddenByDefault ? 'H' : '-', slot.PreserveTransparency ? 'T' : '-'};
}

// Each call makes a distinct material, which lets the last test tell by pointer whether a slot was
// replaced or left alone.
std::shared_ptr<Engine::Material> Named(std::string name) {
    return std::make_shared<Engine::Material>(nullptr, std::move(name));
}

TEST(SkinSubmeshSemanticBinder, MaterialNamesDecideTheRole) {
    struct Case {
        std::string Name;
        Role Expected;
        // An empty Pattern means that no rule matched. Opaque holds the flags under the default
        // alpha mode, Blended those under Alpha::Blend.
        std::string_view Pattern, Opaque, Blended;
    };
    // Several rows pin down which rule wins when two could match: "ShadowFx" goes to "*Fx" and not
    // to "Shadow", "Shadow_Body" goes to "Body", and "Left_eyedefault" reaches "EyeDefault" before
    // "Eye*", whatever its case. "Ultimate" shows that "Ult" must be a whole word: it falls back
    // to the Body role with no pattern, no silhouette and no ink.
    const Case cases[] = {
        {"Body_Fx_Glow", Role::SkinFxOverlay, "*Fx", "---T", "---T"},
        {"ShadowFx", Role::SkinFxOverlay, "*Fx", "----", "---T"},
        {"Mat_Recall_Needle", Role::RecallProp, "Recall*", "--HT", "--HT"},
        {"Left_eyedefault", Role::EyeActive, "EyeDefault", "---T", "---T"},
        {"EyeCross", Role::EyeHidden, "Eye*", "--HT", "--HT"},
        {"Hidden", Role::EyeHidden, "Eye*", "--HT", "--HT"},
        {"Zarn_Ult", Role::UltForm, "Ult", "--HT", "--HT"},
        {"Mat_Shadow2", Role::Shadow, "Shadow", "----", "---T"},
        {"Bow", Role::BodyAccessory, "Bow", "SI--", "---T"},
        {"Shadow_Body", Role::Body, "Body", "SI--", "S--T"},
        {"Mat_Body (Instance)", Role::Body, "Body", "SI--", "S--T"},
        {"Ultimate", Role::Body, "", "----", "---T"},
        {"", Role::Body, "", "----", "---T"},
    };
    for (const auto& [name, role, pattern, opaque, blended] : cases) {
        SCOPED_TRACE(name);
        const ResolvedSubmeshSlot slot = ResolveSingleSlot({.SourceMaterialName = name});
        EXPECT_EQ(slot.Role, role);
        EXPECT_EQ(slot.MatchedPattern, pattern);
        // The role alone cannot tell a real body from the fallback, as both are Role::Body;
        // IsKnown separates them.
        EXPECT_EQ(slot.IsKnown, !pattern.empty());
        EXPECT_EQ(Flags(slot), opaque);
        // Blending adds T in every row and takes ink away, while the silhouette survives for the
        // "Body" pattern alone: "Bow" goes from "SI--" to "---T".
        EXPECT_EQ(Flags(ResolveSingleSlot({.SourceMaterialName = name, .AlphaMode = Alpha::Blend})), blended);
    }
}

TEST(SkinSubmeshSemanticBinder, ABindingBeatsTheNameButCannotInkWhatIsNotSolid) {
    const SkinVisualProfileSO skin;
    const SkinVisualProfileSO baseline{
        .SubmeshBindings = {
            {.SourceMaterialPattern = "Body", .Role = Role::Shadow, .IncludeInToonInking = true},
            {.SourceMaterialPattern = "Cape", .Role = Role::Body, .IncludeInToonInking = true},
        }};
    // The skin has no bindings, so the lookup goes on to the baseline. With a null skin, as in the
    // next check, the baseline is not consulted and the name decides.
    EXPECT_EQ(ResolveSingleSlot({0, "Body"}, &skin, &baseline).Role, Role::Shadow);
    EXPECT_EQ(ResolveSingleSlot({0, "Body"}, nullptr, &baseline).Role, Role::Body);
    // The binding asks for ink, but its Shadow role refuses it. Cape, bound as Body, gets the ink
    // until its source is blended.
    EXPECT_EQ(Flags(ResolveSingleSlot({0, "Body"}, &baseline)), "----");
    EXPECT_EQ(Flags(ResolveSingleSlot({0, "Cape"}, &baseline)), "-I--");
    EXPECT_EQ(Flags(ResolveSingleSlot({0, "Cape", Alpha::Blend}, &baseline)), "---T");
}

// Of the three renderers, the one under "old_MOVEWAKE" is left out, which is why the summary
// counts four slots: three on Mesh and one on Hat.
TEST(SkinSubmeshSemanticBinder, DressesAModelAndReportsWhatItDoesNotKnow) {
    Testing::TestRuntime runtime;
    Engine::SceneObject& model = runtime.GetScene().CreateObject("ZarnVisual");
    model.CreateChild("old_MOVEWAKE").AddComponent<Engine::SkinnedMeshRenderer>().SetMaterial(Named("Wake"));
    Engine::SceneObject& bodyObject = model.CreateChild("Mesh");
    auto& body = bodyObject.AddComponent<Engine::SkinnedMeshRenderer>();
    const auto veil = Named("Veil");
    // This queue is what must make the plan report slot 2 as Alpha::Blend.
    veil->SetQueue(2900);
    body.SetMaterials({Named("Body"), Named("EyeCross"), veil});
    // An inactive object must still be inspected, and its renderer must still be chosen as the
    // primary one.
    bodyObject.SetActive(false);
    model.CreateChild("Hat").AddComponent<Engine::MeshRenderer>(nullptr, Named("Felt"));

    const MaterialRef hidden = Named("Hidden");
    const SkinVisualProfileSO profile{.SubmeshBindings = {{"EyeCross", Role::EyeHidden, hidden}}};
    const auto [plan, primary] = InspectHierarchy(model, &profile);
    EXPECT_EQ(primary, &body);
    EXPECT_THAT(plan.GetSlotIndicesForRole(Role::Body), ElementsAre(0));
    EXPECT_EQ(plan.Slots.at(2).SourceAlphaMode, Alpha::Blend);
    // Veil and Felt are the two unknown slots and do not add to Body. Hat counts as an unknown
    // renderer because its single slot is unknown; Mesh does not, since two of its three are
    // known.
    EXPECT_THAT(
        plan.FormatDiagnosticSummary("Zarn"),
        testing::AllOf(
            testing::StartsWith(
                "[Zarn] slots=4 (Body=1, Acc=0, Shadow=0, EyeActive=0, EyeHidden=1, Ult=0, FxOverlay=0, RecallProp=0, "
                "UnknownSlots=2, UnknownRenderers=1) | UnknownSlots: Mesh[2] ('Veil'): No semantic rule"),
            testing::HasSubstr("preserved.; Hat[0] ('Felt')"), testing::EndsWith(" | UnknownRenderers: Hat")));

    // Starts after InspectHierarchy, so the single problem expected at the end comes from the
    // calls below.
    const Testing::LogCapture log;
    const SkinSubmeshBindingPlan bodyPlan = ClassifyRenderer(body, &profile);
    // Just the EyeCross slot has a replacement, so one change is counted. A second pass finds it
    // in place and returns 0, as does a renderer that was given no materials.
    EXPECT_EQ(ApplyResolvedMaterials(body, bodyPlan), 1);
    EXPECT_EQ(ApplyResolvedMaterials(body, bodyPlan, false), 0);
    EXPECT_EQ(ApplyResolvedMaterials(model.CreateChild("Bare").AddComponent<Engine::MeshRenderer>(), bodyPlan), 0);
    EXPECT_THAT(body.Materials(), ElementsAre(testing::_, hidden, veil));
    EXPECT_THAT(log.Problems(), ElementsAre(testing::StartsWith("[SkinSubmeshBinder:Mesh] slots=3")));
}

} // namespace
} // namespace Tarnwick::Core::Skins
