/*
 * Finds the shadow's bones by name, reports where the spine lies, and adds a posture on top of the
 * animated pose. Every bent bone keeps two poses, the one before bending and the one after, so
 * that the bend can be undone. The order is Locate, Bend, Unbend: locating a bent spine would
 * measure the shifted root.
 */
#include "player/shadow/ShadowSpine.h"

#include "engine/scene/SceneObject.h"

namespace Tarnwick::Player {

ShadowSpine::ShadowSpine(Engine::SceneObject& modelRoot)
    : _modelRoot(modelRoot), _root{modelRoot.FindDescendant("Shadow_Root_Ground")},
      _body{Bone{modelRoot.FindDescendant("Shadow_Body2_Ground")},
            Bone{modelRoot.FindDescendant("Shadow_Body3_Ground")},
            Bone{modelRoot.FindDescendant("Shadow_Body4_Ground")}} {}

SpinePlacement ShadowSpine::Locate(const Engine::Transform& champion) const {
    const Vec2 heading = ToGround(champion.Forward());
    // The root is read through its handle unchecked, so Exists must hold first.
    return {.RootPosition = ToGround(_root.Object->GetTransform().Position()),
            .ChampionHeight = champion.Position().y,
            .Forward = LengthSquared(heading) > 0.0001f ? ToWorld(Normalize(heading)) : Axis::Forward,
            .ModelScale = _modelRoot->GetTransform().WorldScale()};
}

void ShadowSpine::Bend(const ShadowPosture& posture, const SpinePlacement& placement) {
    // A posture this slight leaves the bones untouched and the flag unset, so there is nothing to
    // undo later.
    if (posture.IsWithin(0.0005f, 0.0001f)) {
        return;
    }
    const Vec3 right = placement.Right();
    // Pitch is applied first and roll second, both about world axes.
    _root.Bend(AngleAxis(posture.Roll, placement.Forward) * AngleAxis(posture.Pitch, right), posture.Offset);
    for (std::size_t index = 0; index < _body.size(); ++index) {
        _body[index].Bend(AngleAxis(posture.Bends[index], right));
    }
    _isBent = true;
}

void ShadowSpine::Unbend() {
    if (std::exchange(_isBent, false)) {
        _root.Unbend();
        for (Bone& bone : _body) {
            bone.Unbend();
        }
    }
}

ShadowSpine::Pose ShadowSpine::Bone::Current() const {
    return {Object->GetTransform().LocalPosition(), Object->GetTransform().LocalRotation()};
}

void ShadowSpine::Bone::Bend(Quat worldTurn, Vec3 worldOffset) {
    if (!Object) {
        return;
    }
    Engine::Transform& transform = Object->GetTransform();
    // Must be saved before the transform is written, or Unbend would restore a bent pose.
    Animated = Current();
    // Through the parent rather than the world position, which is too coarse far from the origin.
    const Engine::SceneObject* parent = Object->Parent();
    const Vec3 shift = parent != nullptr ? parent->GetTransform().InverseTransformVector(worldOffset) : worldOffset;
    transform.SetLocalPosition(Animated.Position + shift);
    transform.SetRotation(worldTurn * transform.Rotation());
    // Read back from the transform, not computed, so that the exact comparison in Unbend holds
    // until something else moves the bone.
    Bent = Current();
}

void ShadowSpine::Bone::Unbend() {
    if (Object && Current() == Bent) {
        Object->GetTransform().SetLocalPosition(Animated.Position);
        Object->GetTransform().SetLocalRotation(Animated.Rotation);
    }
}

} // namespace Tarnwick::Player
