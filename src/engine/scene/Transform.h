#pragma once

#include "base/Rotation.h"

#include <cstdint>

namespace Tarnwick::Engine {

class SceneObject;

/// Where a scene object is. `Local` values are relative to the parent; the others are in the world.
class Transform {
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return _object; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a turned object stands under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
    /// An axis scaled to nothing maps back to 0.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformVector(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const;

    const Mat4& WorldMatrix() const {
        if (_stale) {
            Refresh();
        }
        return _worldMatrix;
    }

    /// Changes whenever the world matrix may have, so that what is derived from it can be cached. Never 0.
    std::uint32_t Revision() const {
        WorldMatrix();
        return _revision;
    }

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;

    SceneObject& _object;
    Vec3 _localPosition{0.0f};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1.0f};
    mutable Mat4 _worldMatrix{1.0f};
    mutable std::uint32_t _revision = 0;
    /// When set, it is also set on everything below.
    mutable bool _stale = true;
};

} // namespace Tarnwick::Engine
