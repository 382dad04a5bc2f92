/*
 * Checks how transforms combine down a chain of parents and how world values are turned back into
 * local ones. The fixture's parent is moved, turned and scaled all at once, so leaving out one of
 * the three or mixing up their order gives a wrong number.
 */
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

/// A parent at (10, 0, 0), facing east and doubled in size.
class TransformTest : public testing::Test {
protected:
    TransformTest() { Outer.SetLocalPose({10, 0, 0}, Euler(0, 90, 0), Vec3(2)); }

    Testing::TestRuntime Game;
    SceneObject& Parent = Game.GetScene().CreateObject("Parent");
    SceneObject& Child = Parent.CreateChild("Child");
    Transform& Outer = Parent.GetTransform();
    Transform& Inner = Child.GetTransform();
};

TEST_F(TransformTest, AChildFollowsEveryChangeAboveIt) {
    Transform& leaf = Child.CreateChild("Leaf").GetTransform();
    leaf.SetLocalPosition({0, 0, 1});
    // Local (0, 0, 1) is doubled, turned from north to east and moved by 10, which makes 12 along
    // x.
    EXPECT_THAT(leaf.Position(), Near(Vec3{12, 0, 0}));
    EXPECT_THAT(leaf.Right(), Near(Vec3{0, 0, -1}));

    const auto revision = leaf.Revision();
    EXPECT_EQ(leaf.Revision(), revision);
    Outer.SetLocalPosition({0, 5, 0});
    EXPECT_NE(leaf.Revision(), revision);
    Inner.SetLocalRotation(Euler(90, 0, 0));
    // Pitched by 90 degrees the leaf lies below its parent: -1 doubled is -2, and 5 - 2 = 3.
    EXPECT_THAT(leaf.Position(), Near(Vec3{0, 3, 0}));
}

TEST_F(TransformTest, WorldValuesAreStoredRelativeToTheParent) {
    Inner.SetPositionAndRotation({10, 2, 4}, NoRotation);
    // The offset (0, 2, 4) is turned back to (-4, 2, 0) and then halved.
    EXPECT_THAT(Inner.LocalPosition(), Near(Vec3{-2, 1, 0}));
    EXPECT_THAT(Inner.LocalRotation() * Axis::Forward, Near(Vec3{-1, 0, 0}));
    EXPECT_THAT(Outer.InverseTransformVector({4, 0, 0}), Near(Vec3{0, 0, 2}));
    EXPECT_THAT(Outer.InverseTransformDirection({4, 0, 0}), Near(Vec3{0, 0, 4}));

    Outer.SetLocalScale({1, 2, 3});
    // The child is turned a quarter against its parent, so its x axis lies along the parent's z
    // and takes the 3.
    EXPECT_THAT(Inner.WorldScale(), Near(Vec3{3, 2, 1}));
    Outer.SetLocalScale(0.0f);
    // A scale of zero has no inverse; the local position becomes exactly zero and not infinite or
    // NaN.
    Inner.SetPosition({1, 1, 1});
    EXPECT_EQ(Inner.LocalPosition(), Vec3(0));
}

} // namespace
} // namespace Tarnwick::Engine
