/*
 * Turns what one view can see into ordered lists of draw calls and the arrays they read. Each pass
 * runs the same steps: `Gather` picks the entries and resets the numbering, a sort ranks them, and
 * `Emit` joins neighbours with equal keys into batches. The steps hand over through `_entries`,
 * `_ranks` and `_numbering`, so their order matters. Batches point into the frame data by
 * position, so during a build it only grows.
 */
#include "engine/render/frame/DrawPlan.h"

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Shader.h"

#include <bit>

namespace Tarnwick::Engine {

namespace {

/// The queue fills the top 16 bits of every sort order.
std::uint64_t QueueOrder(const BatchKey& key) {
    return static_cast<std::uint64_t>(Clamp(key.Surface->Queue(), 0, 0xFFFF)) << 48U;
}

bool IsSeen(const DrawItem& item) {
    return (item.SeenBy & DrawItem::SeenByCamera) != 0;
}

bool IsOpaque(const DrawItem& item) {
    return item.Key.Surface->Queue() <= RenderQueue::LastOpaque;
}

/// Light that is only added looks the same in any order.
bool IsOrderFree(const BatchKey& key) {
    const RenderState& state = key.Surface->State();
    return state.Blend == BlendMode::Additive && !state.DepthWrite && state.Stencil == StencilState{};
}

} // namespace

template <typename Filter>
void DrawPlan::Gather(PropertyId pass, Filter&& accepts) {
    _entries.clear();
    for (const DrawItem& item : _visible.Items()) {
        if (!accepts(item)) {
            continue;
        }
        BatchKey key = item.Key;
        key.Pass = key.Surface->GetShader()->FindPass(pass);
        // Cleared outside the main pass, where it would only split batches that are otherwise
        // equal.
        key.ReceivesShadows = key.ReceivesShadows && pass == MainPassId;
        key.Indices = pass == ShadowPassId ? item.ShadowIndices : key.Indices;
        // Streamed geometry is let through whatever the key's range says, since its indices are
        // added in `AppendStream`.
        if (key.Pass != nullptr && (key.Geometry == nullptr || key.Indices.Count > 0)) {
            _entries.push_back({key, &item});
        }
    }
    // `SortByState` may take two numbers for each entry, one for its material and one for its
    // whole key.
    _numbering.Reset(2 * _entries.size());
    _ranks.clear();
}

void DrawPlan::Build(const RenderWorld& world, const View& view, const SunShadows& shadows) {
    _visible.Collect(world, view, shadows);
    // With the bones first, a bone's position in the visible set is also its position in the frame
    // data.
    _frameData.assign(_visible.Bones().begin(), _visible.Bones().end());
    _streamInstances.resize(_visible.StreamVertices().size());
    _streamIndices.clear();

    for (int cascade = 0; cascade < shadows.CascadeCount; ++cascade) {
        Gather(ShadowPassId,
               [cascade](const DrawItem& item) { return (item.SeenBy & DrawItem::SeenByCascade(cascade)) != 0; });
        SortByState();
        _shadowBatches[cascade].clear();
        Emit(_shadowBatches[cascade]);
    }

    Gather(MainPassId, [](const DrawItem& item) { return IsSeen(item) && IsOpaque(item); });
    SortByState();
    _opaqueBatches.clear();
    Emit(_opaqueBatches);

    for (const ExtraPass& extra : world.Settings.ExtraPasses) {
        if (extra.IsEnabled && !view.IsProbe) {
            Gather(extra.Pass, [&extra](const DrawItem& item) {
                // A streamed vertex holds a single instance number, which a second `Emit` would
                // overwrite, so streamed geometry stays out of the extra passes.
                return (item.LayerMask & extra.LayerMask) != 0 && item.Key.Geometry != nullptr && IsSeen(item) &&
                       IsOpaque(item);
            });
            SortByState();
            Emit(_opaqueBatches);
        }
    }

    Gather(MainPassId, [](const DrawItem& item) { return IsSeen(item) && !IsOpaque(item); });
    SortBackToFront();
    _transparentBatches.clear();
    Emit(_transparentBatches);
}

void DrawPlan::SortByState() {
    for (std::uint32_t index = 0; index < _entries.size(); ++index) {
        const BatchKey& key = _entries[index].Key;
        BatchKey materialOnly;
        materialOnly.Surface = key.Surface;
        const std::uint64_t material = _numbering.NumberOf(materialOnly);
        // From the top: 16 bits of queue, 24 of material, 24 of key. Two meshes with one material
        // get material 0 and keys 1 and 2, so they stay side by side. The entry index breaks ties,
        // which keeps equal keys in gathered order.
        _ranks.push_back({QueueOrder(key) | material << 24U | _numbering.NumberOf(key), index});
    }
    std::sort(_ranks.begin(), _ranks.end());
}

void DrawPlan::SortBackToFront() {
    for (std::uint32_t index = 0; index < _entries.size(); ++index) {
        // The bits of a positive float sort as it does.
        const std::uint32_t nearness = ~std::bit_cast<std::uint32_t>(_entries[index].Item->Distance);
        // Inverting the bits puts the farthest first within a queue: distance 2 gives 0xBFFFFFFF,
        // which sorts before 0xC07FFFFF for distance 1.
        _ranks.push_back({QueueOrder(_entries[index].Key) | nearness, index});
    }
    std::sort(_ranks.begin(), _ranks.end());

    for (auto run = _ranks.begin(); run != _ranks.end();) {
        auto end = run;
        // Neighbours that may be drawn in any order are sorted again by key, so that equal ones
        // merge into one batch. Anything that needs its depth order ends the run and keeps its
        // place.
        for (; end != _ranks.end() && IsOrderFree(_entries[end->EntryIndex].Key); ++end) {
            end->Order = _numbering.NumberOf(_entries[end->EntryIndex].Key);
        }
        std::sort(run, end);
        run = end == run ? end + 1 : end;
    }
}

void DrawPlan::Emit(std::vector<DrawBatch>& batches) {
    DrawBatch* batch = nullptr;
    for (const Rank& rank : _ranks) {
        const auto& [key, item] = _entries[rank.EntryIndex];
        // Only neighbours are compared, so a key that returns after another one starts a new
        // batch.
        if (batch == nullptr || batch->Key != key) {
            batch = &batches.emplace_back();
            batch->Key = key;
            batch->FirstRecord = static_cast<int>(_frameData.size());
            batch->RecordLength = static_cast<int>(item->Record.Count);
            batch->StreamIndices.First = static_cast<std::uint32_t>(_streamIndices.size());
        }
        const auto record = _visible.Records().subspan(item->Record.First, item->Record.Count);
        _frameData.insert(_frameData.end(), record.begin(), record.end());
        if (key.Geometry == nullptr) {
            AppendStream(*item, *batch);
        }
        ++batch->InstanceCount;
    }
}

void DrawPlan::AppendStream(const DrawItem& item, DrawBatch& batch) {
    // Must come before the instance is counted: the first item in a batch marks its vertices with
    // 0, the next with 1.
    std::fill_n(_streamInstances.begin() + item.StreamVertices.First, item.StreamVertices.Count,
                static_cast<float>(batch.InstanceCount));
    for (const std::uint32_t index :
         _visible.StreamIndices().subspan(item.StreamIndices.First, item.StreamIndices.Count)) {
        // An item's indices count from its own first vertex: index 2 of an item that starts at
        // vertex 100 becomes 102.
        _streamIndices.push_back(item.StreamVertices.First + index);
    }
    batch.StreamIndices.Count += item.StreamIndices.Count;
}

} // namespace Tarnwick::Engine
