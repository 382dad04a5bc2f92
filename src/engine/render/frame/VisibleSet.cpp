/*
 * Gathers what one view and its shadow cascades have to draw. `Collect` lets each renderer submit
 * meshes, skins or streamed geometry, which are culled and split into one item per material slot.
 * Items hold ranges into shared arrays of records and streamed data, so they belong to the arrays
 * of the same `Collect` and go stale at the next. Shadow culling takes two passes: a generous one
 * as things arrive, and a tighter one once everything is in.
 */
#include "engine/render/frame/VisibleSet.h"

#include "base/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Tarnwick::Engine {

namespace {

// Sizes on screen, as the diagonal of a mesh's box over the height of the view.
constexpr float CloseUpSize = 0.45f;
constexpr float SpeckSize = 0.04f;

/// The last level is meant for shadows, and a camera settles for it only when the mesh is a speck. A level may be
/// empty, where a part is not drawn from that far; a view that sees everything takes the next level that is not.
IndexRange PickLevel(const SubMesh& subMesh, float screenSize, bool seesEverything) {
    // Needs at least one level, or the subtraction wraps around.
    std::size_t level = subMesh.Levels.size() - 1;
    // With three levels, a size of 0.5 takes level 0, 0.2 takes level 1 and 0.03 takes level 2.
    // With two levels, 0.2 stays at level 0, since level 1 is then the last.
    if (screenSize >= SpeckSize) {
        level = screenSize < CloseUpSize && subMesh.Levels.size() > 2 ? 1 : 0;
    }
    while (seesEverything && level > 0 && subMesh.Levels[level].Count == 0) {
        --level;
    }
    return subMesh.Levels[level];
}

// GLM stores columns, so this transposes: each row ends in one part of the translation. The fourth
// row of an affine matrix is 0, 0, 0, 1 and is left out.
void AppendRows(std::vector<Vec4>& rows, const Mat4& matrix) {
    for (int row = 0; row < 3; ++row) {
        rows.emplace_back(matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
    }
}

IndexRange RangeFrom(std::size_t first, std::size_t count) {
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)};
}

} // namespace

void VisibleSet::Collect(const RenderWorld& world, const Engine::View& view, const SunShadows& shadows) {
    _view = &view;
    _shadows = &shadows;
    _frustum = view.Slice(view.NearClip, view.FarClip);
    _detailBias = world.Settings.DetailBias;
    // Clearing keeps the capacity, so later frames of a similar size need not allocate again.
    _items.clear();
    _records.clear();
    _bones.clear();
    _streamVertices.clear();
    _streamIndices.clear();
    for (Renderer* renderer : world.Renderers()) {
        renderer->Submit(*this);
    }
    // Has to wait for the last renderer, because one low receiver moves the floor for every
    // caster.
    DropUnseenShadows();
}

// Seeing everything lifts the frustum test, but an empty box is still refused.
bool VisibleSet::Sees(const Bounds& bounds) const {
    return !bounds.IsEmpty() && (_view->SeesEverything || _frustum.Touches(bounds.Center(), bounds.Extents()));
}

void VisibleSet::AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& toWorld, Color tint) {
    const Vec4 linearTint = tint == Colors::White ? Vec4(1.0f) : ToLinear(tint);
    AddSlots(renderer, mesh, {toWorld, linearTint, mesh.LocalBounds().Transformed(toWorld)}, 0);
}

void VisibleSet::AddSkinnedMesh(const SkinnedMeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    // Where this skin's rows begin: after a first skin of 20 bones, the second starts at row 60.
    // The number travels to the shader in the place where a rigid mesh has its tint.
    const std::size_t firstRow = _bones.size();
    Bounds box;
    for (std::size_t bone = 0; bone < mesh.BoneBounds().size(); ++bone) {
        const Mat4 matrix = renderer.SkinMatrix(bone);
        // The rows go in before we know whether anything sees the skin, because its box comes from
        // the same matrices. If nothing does, the resize below takes them out again.
        AppendRows(_bones, matrix);
        box.Encapsulate(mesh.BoneBounds()[bone].Transformed(matrix));
    }
    // Any bone serves to tell the scale and whether the skin is mirrored.
    const Placement placement{renderer.SkinMatrix(0), Vec4(static_cast<float>(firstRow)), box};
    // Rounded up to 2 or 4, so a mesh with three bones per vertex counts as four and fewer kinds
    // of batch arise.
    if (!AddSlots(renderer, mesh, placement, mesh.BonesPerVertex() > 2 ? 4 : 2)) {
        _bones.resize(firstRow);
    }
}

void VisibleSet::AddGeometry(const Renderer& renderer, std::span<const StreamVertex> vertices,
                             std::span<const std::uint32_t> indices, const Mat4& toWorld) {
    Bounds box;
    for (const StreamVertex& vertex : vertices) {
        box.Encapsulate(vertex.Position);
    }
    box = box.Transformed(toWorld);
    // Tested before any copying, so streamed geometry out of view costs only its box.
    if (indices.empty() || !Sees(box)) {
        return;
    }
    // Only the camera's bit is passed, so streamed geometry casts no shadow.
    if (DrawItem* item = AddItem(renderer, 0, {toWorld, Vec4(1.0f), box}, DrawItem::SeenByCamera)) {
        // Both ranges start at the present ends of the arrays, so they must be taken before the
        // inserts. The indices are copied unchanged, with nothing added for where the vertices
        // land.
        item->StreamVertices = RangeFrom(_streamVertices.size(), vertices.size());
        item->StreamIndices = RangeFrom(_streamIndices.size(), indices.size());
        _streamVertices.insert(_streamVertices.end(), vertices.begin(), vertices.end());
        _streamIndices.insert(_streamIndices.end(), indices.begin(), indices.end());
    }
}

std::uint8_t VisibleSet::SeenBy(const Renderer& renderer, const Bounds& bounds) const {
    if (bounds.IsEmpty()) {
        return 0;
    }
    std::uint8_t seenBy = Sees(bounds) ? DrawItem::SeenByCamera : 0;
    // Asked apart from the camera's test, since a caster out of view can still throw its shadow
    // into it.
    for (int cascade = 0; renderer.CastsShadows() && cascade < _shadows->CascadeCount; ++cascade) {
        // The lowest receiver is not known yet, so the shadow is taken to reach down without end.
        // `DropUnseenShadows` asks again with the real floor.
        if (_shadows->CanShade(cascade, bounds, -Infinity)) {
            seenBy |= DrawItem::SeenByCascade(cascade);
        }
    }
    return seenBy;
}

bool VisibleSet::AddSlots(const Renderer& renderer, const Mesh& mesh, const Placement& placement, int bonesPerVertex) {
    const std::uint8_t seenBy = SeenBy(renderer, placement.Box);
    if (seenBy == 0) {
        return false;
    }
    // From the mesh's own box, so that neither turning nor posing makes it flicker between levels.
    const float size = Length(TransformVector(placement.ToWorld, mesh.LocalBounds().Size()));
    // The height of the view at the box's distance. With a half height of 0.5 and 20 m between
    // them it is 20 m, so a diagonal of 2 m has a screen size of 0.1.
    const float viewHeight = 2.0f * _view->HalfSize.y * Distance(placement.Box.Center(), _view->Pose.Position);
    // The lower limit prevents a division by zero when the camera sits in the middle of the box.
    const float screenSize = size * _detailBias / std::max(viewHeight, 0.001f);

    const std::vector<SubMesh>& subMeshes = mesh.Data().SubMeshes;
    for (std::size_t slot = 0; slot < subMeshes.size(); ++slot) {
        if (DrawItem* item = AddItem(renderer, slot, placement, seenBy)) {
            item->Key.Geometry = &mesh;
            item->Key.Indices = PickLevel(subMeshes[slot], screenSize, _view->SeesEverything);
            item->Key.BonesPerVertex = static_cast<std::uint8_t>(bonesPerVertex);
            // Shadows take the last level whatever the camera picked, so a caster's shadow does
            // not change as the camera nears.
            item->ShadowIndices = subMeshes[slot].Levels.back();
        }
    }
    return true;
}

DrawItem* VisibleSet::AddItem(const Renderer& renderer, std::size_t slot, const Placement& placement,
                              std::uint8_t seenBy) {
    // A slot without a material draws nothing, while a material without a shader shows up as the
    // error material.
    const Material* material = slot < renderer.Materials().size() ? renderer.Materials()[slot].get() : nullptr;
    if (material != nullptr && material->GetShader() == nullptr) {
        material = &_errorMaterial;
    }
    const Shader* shader = material != nullptr ? material->GetShader() : nullptr;
    if (shader == nullptr || shader->Kind != ShaderKind::Surface) {
        return nullptr;
    }
    // Such a slot keeps at most the camera's bit: 5, the camera and cascade 1, becomes 1, but 4
    // becomes 0 and the slot is dropped.
    if (material->Queue() > RenderQueue::LastOpaque || shader->FindPass(ShadowPassId) == nullptr) {
        seenBy &= DrawItem::SeenByCamera;
    }
    if (seenBy == 0) {
        return nullptr;
    }

    // Every way out lies above, so a refused slot leaves neither an item nor a record behind. The
    // pointer returned holds only until the next item is added, which may move the array.
    DrawItem& item = _items.emplace_back();
    item.Key.Surface = material;
    item.Key.ReceivesShadows = renderer.ReceivesShadows();
    // A negative determinant means that the matrix mirrors, which reverses the winding of the
    // triangles.
    item.Key.IsMirrored = glm::determinant(Mat3(placement.ToWorld)) < 0.0f;
    // The start must be taken before the rows are appended. `ApplyOverrides` sets the final count.
    item.Record = RangeFrom(_records.size(), DrawBatch::RecordHeaderLength);
    item.Box = placement.Box;
    item.Distance = Distance(placement.Box.Center(), _view->Pose.Position);
    item.LayerMask = renderer.LayerMask();
    item.SeenBy = seenBy;
    AppendRows(_records, placement.ToWorld);
    _records.push_back(placement.TintOrBones);
    ApplyOverrides(renderer, slot, item);
    return &item;
}

void VisibleSet::ApplyOverrides(const Renderer& renderer, std::size_t slot, DrawItem& item) {
    const Material& material = *item.Key.Surface;
    const Shader& shader = *material.GetShader();
    const std::size_t firstValue = _records.size();
    bool needsOwnDraw = false;
    // The slot's own block comes second, so its instanced values win over those of the whole
    // renderer.
    for (const PropertyBlock* block : {&renderer.Properties(), &renderer.SlotProperties(slot)}) {
        for (const auto& [id, numbers] : block->Values()) {
            const ShaderProperty* property = shader.FindProperty(id);
            if (property == nullptr || !property->IsInstanced) {
                // A plain property is shared by a whole batch, so a value that differs from the
                // material's rules out sharing. One that the shader lacks is ignored.
                needsOwnDraw = needsOwnDraw || (property != nullptr && numbers != material.GetVector(id));
                continue;
            }
            // The first instanced value brings in the material's full set, so those that no block
            // overrides keep their defaults. Without any, the record stays a bare header.
            if (_records.size() == firstValue) {
                const auto defaults = material.PackedValues().first(shader.InstancedVectorCount);
                _records.insert(_records.end(), defaults.begin(), defaults.end());
            }
            shader.Pack(*property, numbers, std::span(_records).subspan(firstValue));
        }
        for (const auto& [id, texture] : block->Textures()) {
            needsOwnDraw = needsOwnDraw || (material.HasProperty(id) && texture != material.GetTexture(id));
        }
        needsOwnDraw = needsOwnDraw || shader.SwitchesFor(*block, material.SwitchMask()) != material.SwitchMask();
    }

    // Naming the renderer and slot in the key keeps this item from sharing a batch with others.
    // The instanced values packed so far are dropped, and `HasInstancedValues` turns out false.
    if (needsOwnDraw) {
        _records.resize(firstValue);
        item.Key.Overrider = &renderer;
        item.Key.OverriderSlot = static_cast<std::uint16_t>(slot);
    }
    item.Key.HasInstancedValues = _records.size() > firstValue;
    item.Record.Count = static_cast<std::uint32_t>(_records.size()) - item.Record.First;
}

// From above, most of the view lies under the ground. Once we know how low the visible things go, each shadow has an
// end, and most casters turn out to matter to one cascade at most.
void VisibleSet::DropUnseenShadows() {
    float floor = Infinity;
    for (const DrawItem& item : _items) {
        // Only what receives shadows in plain view counts: with boxes that reach down to 0.5 and
        // -2, the floor is -2.
        if (item.Key.ReceivesShadows && (item.SeenBy & DrawItem::SeenByCamera) != 0) {
            floor = std::min(floor, item.Box.Min.y);
        }
    }
    _shadowCasterCount = 0;
    for (DrawItem& item : _items) {
        for (int cascade = 0; cascade < _shadows->CascadeCount; ++cascade) {
            const std::uint8_t bit = DrawItem::SeenByCascade(cascade);
            if ((item.SeenBy & bit) != 0 && !_shadows->CanShade(cascade, item.Box, floor)) {
                // The bit is known to be set here, so flipping it clears it. An item may end with
                // no bits at all and still stay in the list, so readers have to check `SeenBy`.
                item.SeenBy ^= bit;
            }
        }
        // Cascade bits start at 2, so any value above 1 means at least one cascade.
        _shadowCasterCount += item.SeenBy > DrawItem::SeenByCamera ? 1 : 0;
    }
}

} // namespace Tarnwick::Engine
