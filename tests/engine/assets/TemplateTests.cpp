/*
 * Writes JSON templates and scenes into a test runtime and checks the object trees built from
 * them. A small component registered under a type name records how many of its kind already exist
 * below it, which reveals the order of construction. A template that cannot be built in full
 * yields null and one log line, whereas a scene keeps the objects it can make.
 */
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

struct Counter final : Component {
    explicit Counter(SceneObject& object)
        : Component(object), Below(object.GetComponentsInChildren<Counter>().size()) {}

    std::size_t Below;
};

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        // Registers the type name by which the templates below ask for a Counter.
        Game.GetContext().Components.Add(
            "Counter", [](SceneObject& object, const Json&) -> Component& { return object.AddComponent<Counter>(); });
        Game.WriteAsset("Props/Lamp.json", R"({
            "Position": [1, 2, 3], "Scale": 2,
            "Children": [{"Name": "Flame", "Active": false, "Components": [{"Type": "Counter", "Enabled": false}]}]})");
    }

    Testing::LogCapture Log;
    Testing::TestRuntime Game;
    Scene& World = Game.GetScene();
};

TEST_F(TemplateTest, OneTemplateBuildsOnAnotherAndParentsSeeTheirChildrensComponents) {
    Game.WriteAsset("Props/Beacon.json", R"({
        "Template": "Props/Lamp", "Rotation": [0, 90, 0], "Scale": [1, 4, 1],
        "Components": [{"Type": "Unheard"}, {"Type": "Counter"}], "Children": [{"Template": "Props/Lamp"}]})");
    SceneObject* beacon = World.Instantiate("Props/Beacon");
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->Name(), "Beacon");
    // Position comes from the Lamp, while the scale is replaced, not multiplied. The point is
    // scaled to (0, 4, 1), turned to (1, 4, 0) and moved by (1, 2, 3) to (2, 6, 3).
    EXPECT_THAT(beacon->GetTransform().TransformPoint({0, 1, 1}), Near(Vec3{2, 6, 3}));
    // One counter sits in the inherited Flame and one in the nested Lamp's Flame. Being inactive
    // or disabled does not hide them.
    EXPECT_EQ(beacon->GetComponent<Counter>()->Below, 2U);

    ASSERT_EQ(beacon->Children().size(), 2U);
    // Inherited children come before the template's own.
    EXPECT_FALSE(beacon->Children()[0]->IsActive());
    EXPECT_FALSE(beacon->Children()[0]->GetComponent<Counter>()->IsEnabled());
    EXPECT_EQ(beacon->Children()[1]->Name(), "Lamp");
    EXPECT_EQ(beacon->Children()[1]->GetTransform().LocalScale(), Vec3(2));
    EXPECT_THAT(Log.Problems(), ElementsAre(HasSubstr("Unheard")));
}

TEST_F(TemplateTest, OneThatCannotBeWholeIsRefused) {
    Game.WriteAsset("Loop.json", R"({"Children": [{"Template": "Loop"}]})");
    Game.WriteAsset("Hollow.json", R"({"Model": "Absent"})");
    Game.WriteAsset("Untyped.json", R"({"Components": [{}]})");
    for (const char* path : {"Loop", "Hollow", "Untyped"}) {
        EXPECT_EQ(World.Instantiate(path), nullptr);
    }
    // One line each, in the order of loading. For the missing model the line names the model's
    // path.
    EXPECT_THAT(Log.Problems(), ElementsAre(HasSubstr("Loop.json"), HasSubstr("Absent"), HasSubstr("Untyped.json")));
}

TEST_F(TemplateTest, ASceneGoesOnWithoutAMissingPart) {
    Game.WriteAsset("Scenes/Moor.json",
                    R"({"Objects": [{"Name": "Hill", "Model": "Absent"}, {"Template": "Props/Lamp"}]})");
    World.Load("Moor");
    Game.RunFrames();
    // Unlike a template with an absent model, the scene's object still exists, just without it.
    EXPECT_NE(World.Find("Hill"), nullptr);
    EXPECT_NE(World.Find("Lamp"), nullptr);
    EXPECT_THAT(Game.GetAssets().MissingPaths(), ElementsAre("Absent"));
}

} // namespace
} // namespace Tarnwick::Engine
