#pragma once

#include "bake/models/champion/ZarnRig.h"

namespace Tarnwick::Bake {

/// A pose of Zarn and his hound, in an animator's words. Each call gives a new pose with one more thing done, so a
/// blank puppet can start any number of keys. Angles follow `Pose`.
class Puppet {
public:
    Puppet(const Skeleton& rig, const ZarnBones& bones) : _rig(&rig), _bones(&bones) {}

    operator Pose() const { return _pose; }
    const ZarnBones& Bones() const { return *_bones; }
    Puppet With(const Pose& layer) const;
    /// With what the layer does on the right also done on the left.
    Puppet BothSides(const Pose& layer) const { return With(layer.Both(*_rig)); }

    /// Lifts and turns all of him, about his hips.
    Puppet Fly(Vec3 metres, Vec3 degrees = Vec3(0.0f)) const;
    /// Moves the hips over planted feet.
    Puppet Hips(Vec3 metres, Vec3 degrees = Vec3(0.0f)) const;
    Puppet Chest(Vec3 degrees) const;
    Puppet Head(Vec3 degrees) const;
    /// 1 is open and 0 shut.
    Puppet Eyes(float openness) const;
    /// Where the right wrist is, as if the chest were at rest, and how the staff leans whatever the chest does.
    Puppet Staff(Vec3 wrist, Vec3 lean) const;
    /// Where the left wrist is, likewise.
    Puppet Hand(Vec3 wrist, Vec3 degrees = Vec3(0.0f)) const;
    Puppet RightFoot(Vec3 offset, float toesDown = 0.0f) const;
    Puppet LeftFoot(Vec3 offset, float toesDown = 0.0f) const;
    /// Off the ground: one knee drawn up, and the toes hanging.
    Puppet Dangle(float amount = 1.0f) const;
    /// Opens the mantle sideways and lifts it behind.
    Puppet Wings(float spread, float lift) const;
    /// One beat of the wings for each whole phase.
    Puppet Flutter(float degrees, float phase) const;
    /// Swells the lantern.
    Puppet Flare(float size) const;
    /// Produces the recall prop in his left hand, leaning like the staff. Otherwise it has no size.
    Puppet Prop(Vec3 lean) const;

    /// From its place at his heel.
    Puppet Hound(Vec3 metres, Vec3 degrees = Vec3(0.0f)) const;
    /// Raises the chest and paws the air, while the rest stays on the ground. Negative crouches.
    Puppet Rear(float amount) const;
    /// Shared between the neck and the head.
    Puppet Muzzle(Vec3 degrees, float jaw = 0.0f) const;
    /// Bends the spine at each joint; positive brings the tail round to the hound's right.
    Puppet Curl(float degrees) const;
    Puppet Slither(float degrees, float phase) const;
    /// 1 leaves only a puddle.
    Puppet Melt(float amount) const;

    /// Turns a pose written in these words into one that the skeleton can solve, with the hound at heel.
    Pose Resolve(Pose pose) const;

private:
    const Skeleton* _rig;
    const ZarnBones* _bones;
    Pose _pose;
};

} // namespace Tarnwick::Bake
