#pragma once

#include "engine/render/frame/BatchNumbering.h"
#include "engine/render/frame/VisibleSet.h"

namespace Tarnwick::Engine {

/// Every draw call of one view, in order, with the data they read. It makes no graphics calls, and once its arrays
/// have grown it allocates nothing.
class DrawPlan {
public:
    explicit DrawPlan(const Material& errorMaterial) : _visible(errorMaterial) {}

    void Build(const RenderWorld& world, const View& view, const SunShadows& shadows);

    std::span<const DrawBatch> ShadowBatches(int cascade) const { return _shadowBatches[cascade]; }
    /// The opaque queues, then the extra passes.
    std::span<const DrawBatch> OpaqueBatches() const { return _opaqueBatches; }
    std::span<const DrawBatch> TransparentBatches() const { return _transparentBatches; }

    /// The bones, then the instance records.
    std::span<const Vec4> FrameData() const { return _frameData; }
    std::span<const StreamVertex> StreamVertices() const { return _visible.StreamVertices(); }
    /// For each streamed vertex, which record of its batch it belongs to.
    std::span<const float> StreamInstances() const { return _streamInstances; }
    std::span<const std::uint32_t> StreamIndices() const { return _streamIndices; }
    int ShadowCasterCount() const { return _visible.ShadowCasterCount(); }

private:
    struct Entry {
        BatchKey Key;
        const DrawItem* Item = nullptr;
    };

    struct Rank {
        std::uint64_t Order = 0;
        std::uint32_t EntryIndex = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison's own literal 0 is no pointer
        auto operator<=>(const Rank&) const = default;
    };

    template <typename Filter>
    void Gather(PropertyId pass, Filter&& accepts);
    void SortByState();
    void SortBackToFront();
    void Emit(std::vector<DrawBatch>& batches);
    void AppendStream(const DrawItem& item, DrawBatch& batch);

    VisibleSet _visible;
    BatchNumbering _numbering;
    std::vector<Entry> _entries;
    std::vector<Rank> _ranks;

    std::array<std::vector<DrawBatch>, ShadowSettings::MaxCascades> _shadowBatches;
    std::vector<DrawBatch> _opaqueBatches;
    std::vector<DrawBatch> _transparentBatches;
    std::vector<Vec4> _frameData;
    std::vector<float> _streamInstances;
    std::vector<std::uint32_t> _streamIndices;
};

} // namespace Tarnwick::Engine
