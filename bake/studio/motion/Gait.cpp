/*
 * Makes poses from a phase by summing sine waves and foot placements. Stride places the feet, and
 * the clips turn and move the trunk above them; Solve later bends the legs to join the two. The
 * loops use waves that repeat a whole number of times per cycle, so that phase 1 meets phase 0
 * without a jump.
 */
#include "bake/studio/motion/Gait.h"

#include <cmath>

namespace Tarnwick::Bake {

Pose Stride(const Gait& gait, const std::vector<Footfall>& feet, float phase) {
    const float travel = gait.Speed * gait.Seconds * gait.Contact;
    Pose pose;
    for (const Footfall& foot : feet) {
        // Half the contact is added because Phase marks the middle of the stance, not the landing.
        // At a contact of 0.35 the foot is then at 0.175, halfway, with an offset of 0. fract also
        // wraps negative phases.
        const float sinceLanding = glm::fract(phase - foot.Phase + gait.Contact * 0.5f);
        if (sinceLanding < gait.Contact) {
            pose.Place(foot.Leg, {0.0f, 0.0f, travel * (0.5f - sinceLanding / gait.Contact)});
            continue;
        }
        // In the air the foot trails on a little, then reaches past its mark and paws back onto it.
        const float t = (sinceLanding - gait.Contact) / (1.0f - gait.Contact);
        // Runs from -0.5 to 0.5, meeting the planted path at both ends. The last term makes the
        // foot still move backward as it lifts and again as it lands.
        const float forward = glm::smoothstep(0.0f, 1.0f, t) - 0.5f - 0.9f * t * (1.0f - t) * (1.0f - 2.0f * t);
        // Half a sine: 0 at both ends and 1 in the middle, where the height is exactly Lift.
        const float arch = Wave(t * 0.5f);
        // With a ToeDip of 35 the toes dip about 37 degrees a quarter of the way through, and rise
        // about 15 at three quarters.
        const float toes = gait.ToeDip * (0.75f * Wave(t) + 0.45f * arch);
        pose.Place(foot.Leg, {0.0f, gait.Lift * arch * (1.2f - 0.4f * t), travel * forward}, {toes, 0.0f, 0.0f});
    }
    return pose;
}

// Two pairs give right 0, left 0.5, then right 0.5, left 1, which Stride wraps to 0: diagonal feet
// move together.
std::vector<Footfall> Alternating(const std::vector<Pair<Limb>>& pairs) {
    std::vector<Footfall> feet;
    float phase = 0.0f;
    for (const Pair<Limb>& pair : pairs) {
        feet.insert(feet.end(), {{pair.Right, phase}, {pair.Left, phase + 0.5f}});
        phase += 0.5f;
    }
    return feet;
}

std::vector<Footfall> Galloping(const Pair<Limb>& fore, const Pair<Limb>& hind) {
    return {{hind.Right, -0.05f}, {hind.Left, 0.05f}, {fore.Left, 0.45f}, {fore.Right, 0.55f}};
}

Clip Idling(std::string name, const Trunk& trunk, float seconds) {
    return Loop(std::move(name), seconds, [trunk](float phase) {
        const float breath = Wave(phase * 2.0f);
        // The clamp cuts off the wave's peaks, so that the head holds its look to a side for a
        // while.
        const float glance = glm::clamp(Wave(phase + 0.1f) * 1.8f, -1.0f, 1.0f);
        // The height goes from 0 down to -0.016 of Size and never above rest, which would pull at
        // the legs.
        return Pose()
            .Move(trunk.Body, Vec3(0.01f * Wave(phase), 0.008f * (breath - 1.0f), 0.0f) * trunk.Size)
            .Turn(trunk.Body, {-1.5f * breath, 3.0f * Wave(phase), -1.5f * Wave(phase)})
            .Squash(trunk.Body, 1.0f + 0.015f * breath)
            .Turn(trunk.Head, {-3.0f * Wave(phase * 2.0f - 0.15f), 12.0f * glance, 2.5f * Wave(phase)});
    });
}

Clip Reeling(std::string name, const Trunk& trunk) {
    return Loop(std::move(name), 1.0f, [trunk](float phase) {
        // Two waves a quarter cycle apart trace a circle.
        const Vec2 sway(Wave(phase), Wave(phase + 0.25f));
        return Pose()
            .Move(trunk.Body, Vec3(0.025f * sway.x, -0.045f, 0.02f * sway.y) * trunk.Size)
            .Turn(trunk.Body, {4.0f + 6.0f * sway.y, 0.0f, -8.0f * sway.x})
            .Turn(trunk.Head, {8.0f + 12.0f * Wave(phase + 0.1f), 8.0f * sway.y, -15.0f * Wave(phase - 0.15f)});
    });
}

Pose Tremble(Bone bone, float degrees, float phase, float cycles) {
    // For a loop, `cycles` has to be a whole number.
    return Pose().Turn(bone, Vec3(0.4f * Wave(phase * cycles * 2.0f), 0.0f, Wave(phase * cycles)) * degrees);
}

// Parents are added before their children, the order in which SkinMatrices needs them.
Biped AddBiped(Skeleton& rig, const BipedJoints& joints) {
    Biped body{};
    body.Hips = rig.Add("Hips", Skeleton::Root, joints.Hips);
    body.Chest = rig.Add("Chest", body.Hips, joints.Chest);
    body.Head = rig.Add("Head", body.Chest, joints.Head);
    body.Arms = rig.AddArms("Arm", body.Chest, joints.Shoulder, joints.Elbow, joints.Wrist);
    body.Legs = rig.AddLegs("Leg", body.Hips, joints.Hip, joints.Knee, joints.Ankle);
    return body;
}

Clip Running(std::string name, const Biped& body, const Gait& gait, const Carriage& carriage) {
    return Loop(std::move(name), gait.Seconds, [=](float phase) {
        // At phase 0 the weight is on the right foot; a quarter later that foot is behind and the right arm ahead.
        const float onRight = Wave(phase + 0.25f);
        const float swing = Wave(phase);
        // Lowest just after a foot passes under the body, so twice a cycle.
        const float rise = -Wave(phase * 2.0f + 0.2f);
        const float nod = Wave(phase * 2.0f + 0.05f);
        // The forearm follows a tenth of a cycle late. The left arm is given negative degrees to
        // swing the other way.
        const auto arm = [&](const Limb& limb, float degrees) {
            return Pose().Bend(limb, {-degrees * swing, 0, 0}, {-0.45f * degrees * Wave(phase - 0.1f), 0, 0});
        };
        // The turns add up along the spine: at a Twist of 10 the hips turn 5, the chest about -10
        // and the head about -2, so the gaze stays nearly steady. The head also takes back the
        // Lean.
        return Stride(gait, Alternating({body.Legs}), phase)
                   .Move(body.Hips, {0.5f * carriage.Bounce * onRight, carriage.Bounce * rise - carriage.Crouch, 0.0f})
                   .Turn(body.Hips, {carriage.Lean, 0.5f * carriage.Twist * swing, -carriage.Waddle * onRight})
                   .Turn(body.Chest, {2.5f * nod, -1.5f * carriage.Twist * swing, 0.3f * carriage.Waddle * onRight})
                   .Turn(body.Head, {-carriage.Lean + 2.0f * nod, 0.8f * carriage.Twist * swing, 0.0f}) +
               arm(body.Arms.Right, carriage.ArmSwing.x) + arm(body.Arms.Left, -carriage.ArmSwing.y);
    });
}

} // namespace Tarnwick::Bake
