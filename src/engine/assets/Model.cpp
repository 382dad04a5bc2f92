/*
 * Builds scene objects from a model: one child object for each node, then a renderer for each node
 * with a mesh, then a player on the holder if there are clips. The `objects` list keeps the order
 * of the nodes, so a node's index also finds its object.
 */
#include "engine/assets/Model.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {
namespace {

Renderer& AddRenderer(const ModelNode& node, SceneObject& object, std::span<SceneObject* const> objects) {
    if (node.Bones.empty()) {
        return object.AddComponent<MeshRenderer>(node.Geometry);
    }
    SkinnedMeshRenderer::BoneList bones;
    bones.reserve(node.Bones.size());
    for (const std::size_t bone : node.Bones) {
        bones.emplace_back(objects[bone]);
    }
    return object.AddComponent<SkinnedMeshRenderer>(node.Geometry, std::move(bones));
}

void Dress(Renderer& renderer, const ModelNode& node) {
    for (std::size_t slot = 0; slot < node.Slots.size(); ++slot) {
        renderer.SetMaterial(node.Slots[slot].Surface, slot);
    }
    renderer.SetCastsShadows(node.CastsShadows);
    renderer.SetReceivesShadows(node.ReceivesShadows);
}

} // namespace

void Model::MountOn(SceneObject& holder) const {
    std::vector<SceneObject*> objects;
    objects.reserve(Nodes.size());
    for (const ModelNode& node : Nodes) {
        // A parent must stand before its children in Nodes, or its entry in `objects` would not
        // exist yet.
        SceneObject& object = (node.Parent ? *objects[*node.Parent] : holder).CreateChild(node.Name);
        object.GetTransform().SetLocalPose(node.Pose.Position, node.Pose.Rotation, node.Pose.Scale);
        objects.push_back(&object);
    }
    // A second pass, because a skinned node may name bones that come later in the list than
    // itself.
    for (std::size_t index = 0; index < Nodes.size(); ++index) {
        if (Nodes[index].Geometry) {
            Dress(AddRenderer(Nodes[index], *objects[index], objects), Nodes[index]);
        }
    }
    if (Clips && !Clips->empty()) {
        auto& player = holder.AddComponent<AnimationPlayer>(Clips, objects);
        if (!FirstClip.empty()) {
            player.Play(FirstClip);
        }
    }
}

} // namespace Tarnwick::Engine
