#include "bake/models/champion/Portraits.h"
#include "bake/models/champion/Wardrobe.h"
#include "bake/studio/Model.h"
#include "bake/studio/gltf/Gltf.h"
#include "bake/studio/preview/ContactSheet.h"

#include <fmt/format.h>

namespace Tarnwick::Bake {

namespace {

/// The game mounts the model this far above the ground, in the model's own scale. The clips bring it down again.
constexpr float MountHeight = 0.085f;

/// How far cloth may press into the turf before he is lifted off it.
constexpr float Give = 0.02f;

const Mat4 InPlace(1.0f);

/// The clips are written for every skin at once, so a long tail or a beak can reach through the ground where another
/// skin's would not. Wherever a pose would put some of the figure below it, all of him rises, feet and all: he falls
/// onto the ground and not into it, and a planted foot only ever moves straight up.
Pose KeptAboveGround(Pose pose, const Skeleton& rig, const ZarnBones& bones, const Mesh& body) {
    const float lowest = body.Skinned(SkinMatrices(rig, Solve(rig, pose))).Box().Min.y;
    if (lowest < -Give) {
        // The feet are placed apart from the figure, so they are lifted with it.
        const Vec3 lift(0, -Give - lowest, 0);
        pose.Move(bones.Figure, lift).Move(bones.Legs.Right.End, lift).Move(bones.Legs.Left.End, lift);
    }
    return pose;
}

/// `body` is the figure without the hound, which has a ground of its own to hug.
std::vector<Clip> AllClips(const Puppet& zarn, const Clip& recall, const Skeleton& rig, const Mesh& body) {
    std::vector<Clip> clips = LocomotionClips(zarn);
    std::ranges::move(ActionClips(zarn), std::back_inserter(clips));
    clips.insert(clips.end(), {recall, RecallWinddown(zarn, recall)});
    for (Clip& clip : clips) {
        clip.PoseAt = [zarn, &rig, &body, written = clip.PoseAt](float phase) {
            return KeptAboveGround(zarn.Resolve(written(phase)), rig, zarn.Bones(), body);
        };
    }
    return clips;
}

/// The figure has whatever the others leave of the champion's triangles.
Mesh FigureMesh(Job& job, const Sculpture& figure, std::size_t close, std::size_t play, std::size_t shadow) {
    return figure.ToMesh(job, {ZarnSlot::Body, {10000 - close, 5000 - play, 1200 - shadow}, 250});
}

} // namespace

void WriteSkin(Job& job, const Wardrobe& wardrobe, const SkinDesign& design) {
    const Mesh hound = wardrobe.Hound.ToMesh(job, {ZarnSlot::Hound, {1900, 950, 260}, 220});
    Mesh hidden = wardrobe.Spirit.ToMesh(job, {ZarnSlot::Spirit, {560, 440}, 150});
    hidden.Slots.front().Levels.emplace_back();
    const std::optional<Mesh> prop =
        wardrobe.Prop ? std::optional(wardrobe.Prop->ToMesh(job, {ZarnSlot::Prop, {220, 120, 40}, 150})) : std::nullopt;
    if (prop) {
        hidden.Append(*prop, InPlace);
    }
    const auto taken = [&](std::size_t level) { return hound.TriangleCount(level) + hidden.TriangleCount(level); };
    const Mesh figure = FigureMesh(job, wardrobe.Figure, taken(0), taken(1), taken(2));
    Mesh seen = figure;
    seen.Append(hound, InPlace);
    Mesh whole = seen;
    whole.Append(hidden, InPlace);

    // What he carries, the recall prop included, is kept out of the ground with him, and is on the sheets.
    Mesh carried = figure;
    if (prop) {
        carried.Append(*prop, InPlace);
    }
    const Skeleton& rig = wardrobe.Figure.Rig();
    const Puppet zarn = wardrobe.Poser();
    std::vector<Clip> clips = AllClips(zarn, design.Recall, rig, carried);
    if (job.WantsSheets()) {
        Mesh pictured = carried;
        pictured.Append(hound, InPlace);
        WriteContactSheets(job, Model(design.Name, pictured, rig, clips));
    }
    for (Clip& clip : clips) {
        clip = clip.Plus(Pose().Move(Skeleton::Root, {0, -MountHeight, 0}));
    }
    job.Write(fmt::format("Skins/{}/Zarn.glb", design.Name), EncodeGlb(Model("Zarn", whole, rig, clips)));
    job.Remark(fmt::format("{:.2f} m; {}, {} and {} triangles", whole.Box().Max.y, whole.TriangleCount(0),
                           whole.TriangleCount(1), whole.TriangleCount(2)));

    // Pictures have no triangle budget.
    Mesh sitter = wardrobe.Figure.ToMesh(job, {ZarnSlot::Body, {60000}, 250});
    sitter.Append(wardrobe.Hound.ToMesh(job, {ZarnSlot::Hound, {15000}, 220}), InPlace);
    const auto posed = [&](const Pose& pose) {
        return sitter.Skinned(SkinMatrices(rig, Solve(rig, zarn.Resolve(pose))));
    };
    job.WritePng(fmt::format("UI/Skins/{}.png", design.Name), SkinCard(posed(design.CardPose), design.Sky));
    if (design.SitsForPortrait) {
        const Pose sitting = zarn.Head({10, 0, -4}).Wings(40, 0).Staff({0.55, 0.9, 0}, {0, 0, -30});
        job.WritePng("UI/Portrait_Zarn.png", RoundPortrait(posed(sitting), design.Sky));
    }
}

} // namespace Tarnwick::Bake
