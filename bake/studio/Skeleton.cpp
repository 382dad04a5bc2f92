/*
 * Grows a skeleton joint by joint, keeping the two sides mirrored. Everything goes through `Add`,
 * which hands out indices in order, so a parent has to be added before its children. Pairs link
 * their joints as twins, and chains and limbs are built from those, so later calls can reach the
 * opposite side from either bone.
 */
#include "bake/studio/Skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Bake {

Bone Skeleton::Add(std::string name, Bone parent, Vec3 pivot) {
    if (std::ranges::count(_joints, name, &Joint::Name) > 0) {
        throw std::invalid_argument(fmt::format("there are two bones called {}", name));
    }
    const Bone bone = _joints.size();
    // A joint is its own twin until `AddPair` links it to another.
    _joints.push_back({.Name = std::move(name), .Parent = parent, .Pivot = pivot, .Twin = bone});
    return bone;
}

Pair<Bone> Skeleton::AddPair(const std::string& name, Bone parent, Vec3 pivot) {
    const Bone right = Add(name + "_R", parent, pivot);
    // A central parent is its own twin, so both sides hang from it; under a right upper arm, the
    // left joint goes to the left upper arm.
    const Bone left = Add(name + "_L", _joints[parent].Twin, FlipX(pivot));
    _joints[right].Twin = left;
    _joints[left].Twin = right;
    return {right, left};
}

std::vector<Bone> Skeleton::AddChain(const std::string& name, Bone parent, const std::vector<Vec3>& points,
                                     float looseness) {
    std::vector<Bone> chain;
    for (std::size_t index = 1; index < points.size(); ++index) {
        // Each point is one joint's pivot and the previous joint's tip: three points make two
        // joints, numbered 1 and 2. Fewer than two points make none.
        chain.push_back(
            Add(fmt::format("{}{}", name, index), chain.empty() ? parent : chain.back(), points[index - 1]));
        Loosen(chain.back(), points[index], looseness);
    }
    return chain;
}

std::vector<Bone> Skeleton::AddChains(const std::string& name, Bone parent, const std::vector<Vec3>& points,
                                      float looseness) {
    std::vector<Bone> chain;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Bone above = chain.empty() ? parent : chain.back();
        // Following the right side is enough, since `AddPair` finds the left parent through its
        // twin.
        chain.push_back(AddPair(fmt::format("{}{}", name, index), above, points[index - 1]).Right);
        Loosen(chain.back(), points[index], looseness);
    }
    return chain;
}

Pair<Limb> Skeleton::AddArms(const std::string& name, Bone parent, Vec3 shoulder, Vec3 elbow, Vec3 wrist) {
    const Pair<Limb> arms = AddLimbs(name, parent, shoulder, elbow, wrist);
    _arms.insert(_arms.end(), {arms.Right, arms.Left});
    return arms;
}

Pair<Limb> Skeleton::AddLegs(const std::string& name, Bone parent, Vec3 hip, Vec3 knee, Vec3 ankle) {
    const Pair<Limb> legs = AddLimbs(name, parent, hip, knee, ankle);
    _legs.insert(_legs.end(), {legs.Right, legs.Left});
    return legs;
}

void Skeleton::Loosen(Bone bone, Vec3 tip, float looseness) {
    Joint& joint = _joints[bone];
    Joint& twin = _joints[joint.Twin];
    twin.Looseness = joint.Looseness = looseness;
    twin.Tip = FlipX(tip);
    // Written after the twin's tip on purpose: for a central bone both references are the same
    // joint, and the unflipped tip must be the one that stays.
    joint.Tip = tip;
}

Pair<Limb> Skeleton::AddLimbs(const std::string& name, Bone parent, Vec3 upper, Vec3 lower, Vec3 end) {
    // The cross product is zero when the three points lie on one line, as with heights 1, 0.5 and
    // 0 straight below each other. Checking first means a refused limb leaves no joints behind.
    if (glm::length(glm::cross(lower - upper, end - upper)) < 1e-5f) {
        throw std::invalid_argument(fmt::format("{} is straight at rest, so it cannot know which way to bend", name));
    }
    const Pair<Bone> uppers = AddPair(name + "Upper", parent, upper);
    const Pair<Bone> lowers = AddPair(name + "Lower", uppers.Right, lower);
    const Pair<Bone> ends = AddPair(name + "End", lowers.Right, end);
    return {{uppers.Right, lowers.Right, ends.Right}, {uppers.Left, lowers.Left, ends.Left}};
}

} // namespace Tarnwick::Bake
