#pragma once

#include "bake/studio/Space.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Bake {

/// A joint's place in its skeleton. Parents come before their children.
using Bone = std::size_t;

/// An arm or a leg: three joints, the last being the hand or the foot.
struct Limb {
    Bone Upper;
    Bone Lower;
    Bone End;
};

/// Something a body has on both sides. Recipes describe the right one (+x).
template <typename T>
struct Pair {
    T Right;
    T Left;
};

struct Joint {
    std::string Name;
    Bone Parent;
    /// Where it lies at rest, in model space.
    Vec3 Pivot;
    /// Its twin on the other side, or itself.
    Bone Twin;
    /// Its own axes at rest, as Euler degrees in model space. They matter only to game code that hangs things on it:
    /// poses always turn about the model's axes.
    Vec3 Axes{0.0f};
    /// How far it swings behind the body's motion, from 0 (rigid) to 1, and the rest position of its loose end.
    float Looseness = 0.0f;
    Vec3 Tip{0.0f};
};

class Skeleton {
public:
    /// At the origin, between the feet. Moving it carries planted feet along.
    static constexpr Bone Root = 0;

    Bone Add(std::string name, Bone parent, Vec3 pivot);
    /// Adds `name`_R at the pivot and `name`_L opposite, under the parent's twin.
    Pair<Bone> AddPair(const std::string& name, Bone parent, Vec3 pivot);
    /// A joint at each point but the last, which is the chain's tip. With some looseness, clips swing it by themselves.
    std::vector<Bone> AddChain(const std::string& name, Bone parent, const std::vector<Vec3>& points,
                               float looseness = 0);
    /// The same on both sides; returns the right one.
    std::vector<Bone> AddChains(const std::string& name, Bone parent, const std::vector<Vec3>& points,
                                float looseness = 0);
    Pair<Limb> AddArms(const std::string& name, Bone parent, Vec3 shoulder, Vec3 elbow, Vec3 wrist);
    /// Legs keep their feet where a pose puts them, whatever the body does. The knee bends the way it points at rest.
    Pair<Limb> AddLegs(const std::string& name, Bone parent, Vec3 hip, Vec3 knee, Vec3 ankle);

    void SetAxes(Bone bone, Vec3 degrees) { _joints[bone].Axes = degrees; }
    /// Lets a bone swing behind the body's motion, as if a weight hung at `tip`. Its twin does likewise.
    void Loosen(Bone bone, Vec3 tip, float looseness);

    const Joint& operator[](Bone bone) const { return _joints[bone]; }
    std::size_t Count() const { return _joints.size(); }
    std::span<const Limb> Arms() const { return _arms; }
    std::span<const Limb> Legs() const { return _legs; }

private:
    Pair<Limb> AddLimbs(const std::string& name, Bone parent, Vec3 upper, Vec3 lower, Vec3 end);

    std::vector<Joint> _joints{{.Name = "Root", .Parent = Root, .Pivot = Vec3(0.0f), .Twin = Root}};
    std::vector<Limb> _arms;
    std::vector<Limb> _legs;
};

} // namespace Tarnwick::Bake
