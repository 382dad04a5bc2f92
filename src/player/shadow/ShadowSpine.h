#pragma once

#include "base/Rotation.h"
#include "engine/scene/Handle.h"
#include "player/shadow/ShadowPosture.h"

namespace Tarnwick::Engine {
class SceneObject;
class Transform;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// The four bones along which the shadow lies on the ground. It bends them on top of their animation, and can take
/// that back.
class ShadowSpine {
public:
    explicit ShadowSpine(Engine::SceneObject& modelRoot);

    /// False on a model without the root bone. The body bones are optional.
    bool Exists() const { return _modelRoot && _root.Object; }

    /// These two need a spine that exists and is not bent.
    SpinePlacement Locate(const Engine::Transform& champion) const;
    void Bend(const ShadowPosture& posture, const SpinePlacement& placement);
    /// Leaves alone any bone that a clip has posed since.
    void Unbend();

private:
    struct Pose {
        Vec3 Position{};
        Quat Rotation = NoRotation;

        bool operator==(const Pose&) const = default;
    };
    struct Bone {
        Engine::Handle<Engine::SceneObject> Object;
        Pose Animated = {};
        Pose Bent = {};

        Pose Current() const;
        void Bend(Quat worldTurn, Vec3 worldOffset = {});
        void Unbend();
    };

    Engine::Handle<Engine::SceneObject> _modelRoot;
    Bone _root;
    std::array<Bone, 3> _body;
    bool _isBent = false;
};

} // namespace Tarnwick::Player
