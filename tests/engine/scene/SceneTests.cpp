/*
 * Checks the life cycle of scene objects and components: when hooks run and in which order, when
 * destruction and scene loads take effect, and what searches find. Recorder components write their
 * calls into one shared journal, which the tests compare with the expected sequence. A test can
 * also attach an action to a journal entry, and so change the scene from inside a hook. Requests
 * made in the middle of a frame are carried out at its end, or at once by ApplyRequests.
 */
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Tarnwick::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes every call it gets into a journal, and then does whatever the test has attached to that entry.
class Recorder final : public Component {
public:
    Recorder(SceneObject& object, Journal& journal, std::string name, int order = DefaultStepOrder)
        : Component(object, order), _journal(journal), _name(std::move(name)) {}
    // The members are still alive in the destructor body, so an action attached to "gone" can
    // still be found and run here.
    ~Recorder() override { Note("gone"); }

    std::map<std::string, std::function<void()>> Then;

private:
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

    void Note(const std::string& call) {
        _journal.push_back(_name + ' ' + call);
        // Takes the action out of the map before calling it, so it runs once even if it sets off
        // the same call again. The node keeps the function alive while it runs.
        if (auto action = Then.extract(call)) {
            action.mapped()();
        }
    }

    Journal& _journal;
    std::string _name;
};

class SceneTest : public testing::Test {
protected:
    Recorder& Add(SceneObject& object, const std::string& name, int order = 0) {
        // The component is switched on before this returns, so an action cannot be attached in
        // time for its first "on".
        return object.AddComponent<Recorder>(Calls, name, order);
    }
    Journal TakeCalls() { return std::exchange(Calls, {}); }

    // Declared before Game, because components destroyed with the runtime still write "gone" into
    // it.
    Journal Calls;
    Testing::TestRuntime Game;
    Scene& World = Game.GetScene();
    SceneObject& Root = World.CreateObject("Root");
};

TEST_F(SceneTest, StepsRunByOrderAndThenByAge) {
    Add(Root, "b");
    Add(Root, "c");
    Add(Root, "a", -5);
    EXPECT_THAT(TakeCalls(), ElementsAre("b on", "c on", "a on"));
    Game.RunFrames();
    // Starts go by age alone, so "a" starts last although its order of -5 makes it the first to
    // update.
    EXPECT_THAT(Calls, ElementsAre("b start", "c start", "a start", "a update", "b update", "c update", "a late",
                                   "b late", "c late"));
}

TEST_F(SceneTest, AComponentAddedInMidFrameStartsBeforeTheNextStep) {
    Recorder& first = Add(Root, "a");
    first.Then["start"] = [&] { Add(Root, "b"); };
    // Order -1 comes before "a", whose update is already running, so "c" misses this update. It is
    // still started in time to lead the late step.
    first.Then["update"] = [&] { Add(Root, "c", -1); };
    Game.RunFrames();
    EXPECT_THAT(Calls, ElementsAre("a on", "a start", "b on", "b start", "a update", "c on", "b update", "c start",
                                   "c late", "a late", "b late"));
}

TEST_F(SceneTest, AComponentRunsOnlyWhileEnabledUnderActiveAncestors) {
    Root.SetActive(false);
    SceneObject& child = Root.CreateChild("Child");
    Recorder& recorder = Add(child, "a");
    Game.RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(child.IsActiveInHierarchy());

    Root.SetActive(true);
    recorder.SetEnabled(false);
    Game.RunFrames();
    // Switched off again before a frame came, so it has not started. Start is held back until a
    // frame finds the component enabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("a on", "a off"));

    Root.SetActive(false);
    // Enabling under an inactive parent calls nothing; "on" comes when Root is activated on the
    // next line.
    recorder.SetEnabled(true);
    Root.SetActive(true);
    Game.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a on", "a start", "a update", "a late"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndGoesNewestFirst) {
    SceneObject& doomed = Root.CreateChild("Doomed");
    const Handle<SceneObject> grandchild = doomed.CreateChild("Grandchild");
    const Handle<Component> old = Add(*grandchild, "old");
    Add(doomed, "new").Then["update"] = [&] {
        doomed.Destroy();
        // Asking twice, or asking for a part of something already doomed, must not destroy
        // anything twice.
        doomed.Destroy();
        old->Destroy();
        // Also drops "new update", which was written just before this action ran.
        Calls.clear();
    };
    Game.RunFrames(2);
    // Both still get their late step in the frame that dooms them. Then all are switched off
    // before the first is destroyed, the newer one leading in both rounds.
    EXPECT_THAT(Calls, ElementsAre("old late", "new late", "new off", "old off", "new gone", "old gone"));
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_THAT(Root.Children(), IsEmpty());
}

TEST_F(SceneTest, WhatHooksDoomOrAddDuringDestructionGoesInTheSameFrame) {
    const Handle<SceneObject> other = World.CreateObject("Other");
    Handle<Recorder> latecomer;
    Recorder& recorder = Add(Root, "a");
    // Runs while Root is already being destroyed, so the new child hangs under a doomed parent and
    // must go with it.
    recorder.Then["off"] = [&] { latecomer = Add(Root.CreateChild("Late"), "b"); };
    recorder.Then["gone"] = [&] {
        other->Destroy();
        Root.Destroy();
    };
    Root.Destroy();
    World.ApplyRequests();
    EXPECT_FALSE(other);
    EXPECT_FALSE(latecomer);
    EXPECT_THAT(World.Roots(), IsEmpty());
    Game.RunFrames();
    // The extra frame shows that nothing is left to write. "b" goes after "a" although it is
    // newer, since it was added once the destruction had begun.
    EXPECT_EQ(Calls.back(), "b gone");
}

TEST_F(SceneTest, OneComponentCanGoWithoutItsObject) {
    Add(Root, "a").Destroy();
    Recorder& survivor = Add(Root, "b");
    Game.RunFrames();
    // Drops the first frame, at whose end "a" was destroyed.
    TakeCalls();
    Game.RunFrames();
    EXPECT_THAT(Calls, ElementsAre("b update", "b late"));
    EXPECT_EQ(Root.GetComponent<Recorder>(), &survivor);
}

TEST_F(SceneTest, SearchesGoDepthFirstAndSkipTheInactiveOnRequest) {
    SceneObject& hidden = Root.CreateChild("Hidden");
    SceneObject& deep = hidden.CreateChild("Target");
    SceneObject& shallow = Root.CreateChild("Target");
    Recorder* inShallow = &Add(shallow, "a");
    Recorder* inDeep = &Add(deep, "b");
    hidden.SetActive(false);

    EXPECT_EQ(Root.FindChild("Target"), &shallow);
    // Hidden comes before the shallow Target among the children, so going depth first reaches the
    // deep one sooner, inactive or not. The searches through World skip it by default.
    EXPECT_EQ(Root.FindDescendant("Target"), &deep);
    EXPECT_EQ(World.Find("Target"), &shallow);
    EXPECT_EQ(World.Find("target"), nullptr);
    EXPECT_EQ(World.FindComponent<Recorder>(), inShallow);
    // The results follow the tree, not the order in which the components were added.
    EXPECT_THAT(Root.GetComponentsInChildren<Recorder>(), ElementsAre(inDeep, inShallow));
    EXPECT_THAT(World.FindComponents<Recorder>(), ElementsAre(inShallow));
    EXPECT_EQ(deep.CreateChild("Leaf").GetComponentInParents<Recorder>(), inDeep);
}

TEST_F(SceneTest, LoadingReplacesAllButKeptObjectsAtTheEndOfTheFrame) {
    Game.WriteAsset("Scenes/Arena.json",
                    R"({"Objects": [{"Name": "Director", "Components": [{"Type": "Recorder"}]}]})");
    Game.GetContext().Components.Add(
        "Recorder", [&](SceneObject& object, const Json&) -> Component& { return Add(object, "new"); });
    const Connection notice =
        World.OnLoaded.Connect([&](const std::string& name) { Calls.push_back(name + " loaded"); });
    SceneObject& kept = World.CreateObject("Kept");
    World.KeepAcrossLoads(kept);
    Add(Root, "old").Then["update"] = [&] {
        World.Load("Arena");
        // Load only files a request: the old scene is still there and gets its late step.
        Calls.push_back(World.IsLoading() ? "loading" : "");
    };

    Game.RunFrames();
    // There is no "new start" yet, because the new scene arrives after the steps of this frame.
    EXPECT_THAT(Calls, ElementsAre("old on", "old start", "old update", "loading", "old late", "old off", "old gone",
                                   "new on", "Arena loaded"));
    EXPECT_FALSE(World.IsLoading());
    EXPECT_EQ(World.Name(), "Arena");
    EXPECT_THAT(World.Roots(), ElementsAre(&kept, World.Find("Director")));
}

TEST_F(SceneTest, AMissingSceneLeavesThePresentOne) {
    const Testing::LogCapture log;
    World.Load("Nowhere");
    Game.RunFrames();
    EXPECT_NE(World.Find("Root"), nullptr);
    EXPECT_FALSE(World.IsLoading());
    EXPECT_EQ(log.Problems().size(), 1U);
}

} // namespace
} // namespace Tarnwick::Engine
