/*
 * Stores a local pose and derives the world matrix from it on demand. Setters write local values
 * and mark this transform and those below it stale; the next read of the matrix rebuilds it from
 * the parent's, which brings stale ancestors up to date on the way. World-space setters first
 * convert into the parent's space and then use the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {
namespace {

Vec3 Unscale(Vec3 value, Vec3 scale) {
    const auto divide = [](float part, float by) { return by == 0.0f ? 0.0f : part / by; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

// Projects each scaled axis onto its unscaled direction. Unlike a length, the dot product keeps
// the sign, so a root scaled by -2 along x reads -2 there.
Vec3 Transform::WorldScale() const {
    const Mat3 axes = glm::mat3_cast(Rotation());
    const Mat3 scaledAxes(WorldMatrix());
    return {glm::dot(axes[0], scaledAxes[0]), glm::dot(axes[1], scaledAxes[1]), glm::dot(axes[2], scaledAxes[2])};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // Normalised, so that reading the rotation and writing it back every frame does not let it drift.
    SetLocalRotation(glm::normalize(parent != nullptr ? Inverse(parent->Rotation()) * rotation : rotation));
}

// Either order would do, since both conversions depend on the parent alone and not on this
// object's own pose.
void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(WorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    // Undoes the move, the turn and the scale, in that order. With position (1, 0, 0), no rotation
    // and scale 2, the parent-space point (5, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    return Unscale(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformVector(world) : world;
    return Unscale(Inverse(_localRotation) * inParent, _localScale);
}

Vec3 Transform::InverseTransformDirection(Vec3 world) const {
    return Inverse(Rotation()) * world;
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = _object.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // The walk can stop at a stale transform because everything below it is stale too. Refresh
    // keeps that true: it reads the parent's matrix, and so clears the ancestors' flags, before it
    // clears its own.
    if (_stale) {
        return;
    }
    _stale = true;
    for (SceneObject* child : _object.Children()) {
        child->GetTransform().Invalidate();
    }
}

void Transform::Refresh() const {
    const Mat3 axes = glm::mat3_cast(_localRotation);
    const Transform* parent = Parent();
    const Mat4 outer = parent != nullptr ? parent->WorldMatrix() : Mat4(1.0f);
    // Uses only the three axes of the outer matrix. Its translation must not reach the axis
    // columns and is added once, to the position.
    const auto turn = [&outer](Vec3 local) { return outer[0] * local.x + outer[1] * local.y + outer[2] * local.z; };
    for (int axis = 0; axis < 3; ++axis) {
        _worldMatrix[axis] = turn(axes[axis] * _localScale[axis]);
    }
    _worldMatrix[3] = turn(_localPosition) + outer[3];
    ++_revision;
    _stale = false;
}

} // namespace Tarnwick::Engine
