/*
 * Turns an enemy's design, sculpture and clips into a model, a template and contact sheets.
 * WriteEnemy runs the steps in order: mesh the body, lift the death out of the ground, then write.
 * AttackClip and SpellClip make clips for it from one Blow. Both ask IsSplit, and they must agree
 * on the answer, since the attack clip of a split blow starts from the coil on which the spell
 * clip ends.
 */
#include "bake/models/Enemy.h"

#include "bake/models/CreatureMaterial.h"
#include "bake/studio/Model.h"
#include "bake/studio/gltf/GlbFile.h"
#include "bake/studio/gltf/Gltf.h"
#include "bake/studio/preview/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Tarnwick::Bake {

namespace {

/// How the enemies' animation driver plays one-shots.
constexpr float OneShotSpeed = 1.15f;
// In seconds of play. Times in a clip are this many times OneShotSpeed: 0.45 s of play is 0.5175 s
// of clip.
constexpr float SpellLockSeconds = 0.45f;

// These three are in the clip's own seconds, so changing OneShotSpeed does not stretch them.
constexpr float SwingSeconds = 0.1f;
constexpr float FollowThroughSeconds = 0.13f;
constexpr float RecoverySeconds = 0.26f;

struct ClipRole {
    const char* Clip;
    const char* Field;
};

constexpr std::array<ClipRole, 7> ClipRoles{{{"idle", "ClipIdle"},
                                             {"run", "ClipRun"},
                                             {"attack", "ClipAttack"},
                                             {"spell", "ClipSpell"},
                                             {"burrow", "ClipBurrow"},
                                             {"stun", "ClipStun"},
                                             {"death", "ClipDeath"}}};

// The three numbers in braces are the triangle budgets, finest first. A boss leaves the switch and
// takes the ones at the end.
MeshingOptions MeshingFor(EnemyBuild build) {
    switch (build) {
    case EnemyBuild::Small: return {CreatureMaterial, {3000, 900, 300}, 140};
    case EnemyBuild::Large: return {CreatureMaterial, {4000, 2000, 500}, 170};
    case EnemyBuild::Boss: break;
    }
    return {CreatureMaterial, {10000, 5000, 1200}, 230};
}

struct Overlay {
    const char* Name;
    const char* Mesh;
    const char* Material;
    Vec3 Position;
    Vec3 Rotation{0.0f};
    Vec3 Scale;
    bool Active = false;
};

// The quarter turn about x lays the quad flat. Each decal has a height of its own, 0.022, 0.028 or
// 0.042, so that no two share a plane and flicker.
Overlay GroundDecal(const char* name, const char* material, float height, float diameter, bool active) {
    return {name, "Primitives/Quad", material, {0, height, 0}, {90, 0, 0}, {diameter, diameter, 1}, active};
}

std::vector<Overlay> Overlays(const EnemyDesign& design, const Bounds& body) {
    // Whichever is wider decides, the design's radius or the sculpted body. With a radius of 0.5
    // and a body 1 m wide, that is 1.35 against 1.15. The depth is never less than the width, so a
    // long body stretches the dome and a short one leaves it round.
    const float domeWidth = std::max(design.Radius * 2.7f, body.Size().x * 1.15f);
    const Vec3 dome(domeWidth, design.Height * 1.35f, std::max(domeWidth, body.Size().z * 1.15f));
    std::vector<Overlay> overlays{
        GroundDecal("ContactShadowDisc", "VFX/Mat_UnitContactShadow", 0.022f, design.Radius * 2.9f, true),
        GroundDecal("EliteAura", "VFX/Mat_EnemyAuraDecal", 0.042f, design.Radius * 2.6f + 0.95f, false),
        {.Name = "ShieldDome",
         .Mesh = "Primitives/Sphere",
         .Material = "VFX/Mat_ZarnShieldDome",
         .Position = {0, design.Height * 0.47f, body.Center().z},
         .Scale = dome},
        // The view swaps this stand-in for the shared sigil mesh. It floats clear of the health bar.
        {.Name = "GloomMarker",
         .Mesh = "Primitives/Sphere",
         .Material = "VFX/Mat_GloomSigil",
         .Position = {0, design.Height + 0.95f, 0},
         .Scale = Vec3(0.5f)},
    };
    if (design.HasFissure) {
        overlays.push_back(GroundDecal("BaronVoidFissure", "VFX/Mat_BaronVoidFissure", 0.028f, 7.4f, true));
    }
    return overlays;
}

Json ObjectOf(const Overlay& overlay) {
    const Json renderer = Json::Object{{"Type", "MeshRenderer"},
                                       {"Mesh", overlay.Mesh},
                                       {"Materials", Json::Array{overlay.Material}},
                                       {"CastShadows", false},
                                       {"ReceiveShadows", false}};
    return Json::Object{{"Name", overlay.Name},
                        {"Active", overlay.Active},
                        {"Position", JsonOf(overlay.Position)},
                        {"Rotation", JsonOf(overlay.Rotation)},
                        {"Scale", JsonOf(overlay.Scale)},
                        {"Components", Json::Array{renderer}}};
}

Json TemplateOf(const EnemyDesign& design, const Model& model, const std::string& path) {
    Json driver = Json::Object{{"Type", "EnemyAnimationDriver"}, {"RefRunSpeed", design.RunSpeed}};
    for (const ClipRole& role : ClipRoles) {
        // Each role's field is written, but it names a clip only if the model has a take of
        // exactly that name. A misspelt clip therefore ends up with its role blank.
        driver.Set(role.Field, std::ranges::count(model.Takes, role.Clip, &Take::Name) > 0 ? role.Clip : "");
    }
    Json::Array children{Json::Object{{"Name", "ModelVisual"}, {"Model", path}}};
    // The overlays are sized from the body at rest, before any clip moves it.
    std::ranges::transform(Overlays(design, model.Body.Box()), std::back_inserter(children), ObjectOf);
    return Json::Object{{"Components", Json::Array{driver}}, {"Children", children}};
}

// A wind-up of exactly 0.45 s is not split: the spell clip then has time to reach the strike by
// itself.
bool IsSplit(const Blow& blow) {
    return blow.OpensWithSpell && blow.Windup > SpellLockSeconds;
}

/// From `opening` through the coil to a strike at `impact` seconds of the clip.
Clip Striking(std::string name, const Blow& blow, const Pose& opening, const Pose& coil, float impact) {
    // The swing takes 0.1 s, or 60% of the time to impact if that is shorter. An impact at 0.575
    // releases at 0.475; one at 0.1 releases at 0.04 and not at 0, which would collide with the
    // opening key.
    const float release = std::max(impact - SwingSeconds, impact * 0.4f);
    const Pose after = blow.After.value_or(blow.Strike * 0.92f);
    return Keyed(std::move(name), {{0.0f, opening},
                                   {release, coil, Timing::Decelerate},
                                   {impact, blow.Strike, Timing::Accelerate},
                                   {impact + FollowThroughSeconds, after, Timing::Decelerate},
                                   {impact + FollowThroughSeconds + RecoverySeconds, Pose()}})
        .Plus(blow.Stance);
}

/// Whatever way a death was keyed to fall, the body comes to rest on the ground and not through it: each frame is
/// lifted by as much as it would reach below the lowest point of the creature at rest.
void RestOnTheGround(const Model& model, Take& death) {
    // Feet sculpted slightly below zero stay as deep as they were. A creature that rests above
    // zero may still fall as far as the ground.
    const float floor = std::min(model.Body.Box().Min.y, 0.0f);
    for (Frame& frame : death.Frames) {
        const float lowest = model.Body.Skinned(SkinMatrices(model.Rig, frame)).Box().Min.y;
        // Lifts, never lowers. With the floor at -0.05, a frame that reaches -0.30 goes up by
        // 0.25, and one that stays above the floor is left alone.
        frame[Skeleton::Root].Position.y += std::max(floor - lowest, 0.0f);
    }
}

} // namespace

void WriteEnemy(Job& job, const EnemyDesign& design, const Sculpture& body, const std::vector<Clip>& clips) {
    Model model(design.Name, body.ToMesh(job, MeshingFor(design.Build)), body.Rig(), clips);
    // Has to come before the model is encoded and drawn, so that the file and the sheets both show
    // the lifted frames. A creature without a death clip skips it.
    if (const auto death = std::ranges::find(model.Takes, "death", &Take::Name); death != model.Takes.end()) {
        RestOnTheGround(model, *death);
    }
    // The template refers to the model by this path without the extension, so the two files must
    // keep the same stem.
    const std::string path = "Enemies/Enemy_" + design.Name;
    job.Write(path + ".glb", EncodeGlb(model));
    job.Write(path + ".json", TemplateOf(design, model, path).ToText());
    job.Remark(fmt::format("{:.2f} m of {:.2f}; {}, {} and {} triangles", model.Body.Box().Max.y, design.Height,
                           model.Body.TriangleCount(0), model.Body.TriangleCount(1), model.Body.TriangleCount(2)));
    WriteContactSheets(job, model);
}

Clip AttackClip(const Blow& blow) {
    if (IsSplit(blow)) {
        // The spell clip has already used up 0.45 s of the wind-up. For a wind-up of 1 s the
        // strike lands at 0.55 * 1.15 = 0.6325 s of this clip, and until the release the coil
        // tightens by 6%.
        return Striking("attack", blow, blow.Coil, blow.Coil * 1.06f, (blow.Windup - SpellLockSeconds) * OneShotSpeed);
    }
    return Striking("attack", blow, Pose(), blow.Coil, blow.Windup * OneShotSpeed);
}

Clip SpellClip(const Blow& blow) {
    if (IsSplit(blow)) {
        // About 0.5175 s. The coil is reached at 0.4575 and held until 0.6375, and there is no
        // return to the stance, because the attack clip carries on from there.
        constexpr float Handover = SpellLockSeconds * OneShotSpeed;
        // A dip the other way first, which leaves the feet where they stand; and the coil is held a little past the
        // handover, to cover the cross-fade.
        return Keyed("spell", {{0.0f, Pose()},
                               {0.08f, blow.Coil.Unmoved() * -0.08f},
                               {Handover - 0.06f, blow.Coil},
                               {Handover + 0.12f, blow.Coil}})
            .Plus(blow.Stance);
    }
    // The same blow as in AttackClip under the other name, so either clip can be played for it.
    return Striking("spell", blow, Pose(), blow.Coil, blow.Windup * OneShotSpeed);
}

} // namespace Tarnwick::Bake
