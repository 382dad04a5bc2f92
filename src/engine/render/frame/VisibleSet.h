#pragma once

#include "engine/render/frame/DrawBatch.h"
#include "engine/render/frame/SunShadows.h"

#include <vector>

namespace Tarnwick::Engine {

class RenderWorld;

/// One material slot of something that the camera or a shadow cascade sees.
struct DrawItem {
    static constexpr std::uint8_t SeenByCamera = 1;
    static constexpr std::uint8_t SeenByCascade(int cascade) { return static_cast<std::uint8_t>(2U << cascade); }

    BatchKey Key; ///< for the camera, with the pass left open
    IndexRange ShadowIndices;
    IndexRange Record;         ///< in `VisibleSet::Records`
    IndexRange StreamVertices; ///< these two for streamed geometry only
    IndexRange StreamIndices;
    Bounds Box;
    float Distance = 0.0f;
    std::uint32_t LayerMask = 0;
    std::uint8_t SeenBy = 0;
};

/// Asks every running renderer for its geometry, culls it, picks its level of detail and works out its values.
class VisibleSet final : private DrawCollector {
public:
    /// `errorMaterial` stands in for those without a shader.
    explicit VisibleSet(const Material& errorMaterial) : _errorMaterial(errorMaterial) {}

    void Collect(const RenderWorld& world, const Engine::View& view, const SunShadows& shadows);

    std::span<const DrawItem> Items() const { return _items; }
    std::span<const Vec4> Records() const { return _records; }
    /// Three rows for each bone of each skin.
    std::span<const Vec4> Bones() const { return _bones; }
    std::span<const StreamVertex> StreamVertices() const { return _streamVertices; }
    std::span<const std::uint32_t> StreamIndices() const { return _streamIndices; }
    /// In material slots.
    int ShadowCasterCount() const { return _shadowCasterCount; }

private:
    /// What all the slots of one thing share.
    struct Placement {
        const Mat4& ToWorld;
        Vec4 TintOrBones;
        Bounds Box;
    };

    const ViewPose& View() const override { return _view->Pose; }
    bool Sees(const Bounds& bounds) const override;
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& toWorld, Color tint) override;
    void AddSkinnedMesh(const SkinnedMeshRenderer& renderer) override;
    void AddGeometry(const Renderer& renderer, std::span<const StreamVertex> vertices,
                     std::span<const std::uint32_t> indices, const Mat4& toWorld) override;

    std::uint8_t SeenBy(const Renderer& renderer, const Bounds& bounds) const;
    /// False when nothing sees it.
    bool AddSlots(const Renderer& renderer, const Mesh& mesh, const Placement& placement, int bonesPerVertex);
    /// Null for a slot that draws nothing.
    DrawItem* AddItem(const Renderer& renderer, std::size_t slot, const Placement& placement, std::uint8_t seenBy);
    void ApplyOverrides(const Renderer& renderer, std::size_t slot, DrawItem& item);
    void DropUnseenShadows();

    const Material& _errorMaterial;
    const Engine::View* _view = nullptr;
    const SunShadows* _shadows = nullptr;
    CullVolume _frustum;
    float _detailBias = 1.0f;

    std::vector<DrawItem> _items;
    std::vector<Vec4> _records;
    std::vector<Vec4> _bones;
    std::vector<StreamVertex> _streamVertices;
    std::vector<std::uint32_t> _streamIndices;
    int _shadowCasterCount = 0;
};

} // namespace Tarnwick::Engine
