#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/GpuSlot.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

struct IndexRange {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;

    bool operator==(const IndexRange&) const = default;
};

/// The triangles of one material slot.
struct SubMesh {
    /// Finest first, at least one. A camera picks by size on screen; shadows take the last.
    std::vector<IndexRange> Levels;
};

using JointIndices = std::array<std::uint16_t, 4>;

/// Every vertex array is either empty or as long as `Positions`. A triangle's front is the side of
/// cross(b - a, c - a), which is clockwise on screen.
struct MeshData {
    std::vector<Vec3> Positions = {};
    std::vector<Vec3> Normals = {};
    std::vector<Vec4> Tangents = {};
    std::vector<Vec2> Uvs = {};
    std::vector<Color> Colors = {}; ///< sRGB-encoded, like every colour; white when absent
    std::vector<Vec4> Extras = {};  ///< whatever the shader makes of them; zeros when absent
    std::vector<JointIndices> Joints = {};
    std::vector<Vec4> Weights = {};
    std::vector<Mat4> BindPoses = {}; ///< mesh space to bone space, one for each bone
    std::vector<std::uint32_t> Indices = {};
    std::vector<SubMesh> SubMeshes = {}; ///< left empty: one that holds all the indices
    std::optional<Bounds> ExplicitBounds = {};
};

/// Sets each normal to the area-weighted mean of the finest-level triangles that use that vertex. Nothing is welded.
/// Returns how many vertices got no direction that way, and point up.
int RecalculateNormals(MeshData& data);

/// Geometry in memory, uploaded when first drawn and again after each change. A mesh read from a file lets go of
/// its vertex arrays and indices once the graphics device holds them, unless it is kept readable; what drawing,
/// culling and skinning need afterwards (names, sub-mesh ranges, bind poses, bounds, counts) stays.
class Mesh {
public:
    /// Indices, ranges and joints must be in range: loaders check what comes from files.
    explicit Mesh(MeshData data, std::string name = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Empty arrays once the mesh is no longer readable: ask `IsReadable` before reading vertices.
    const MeshData& Data() const { return _data; }

    /// Whether the vertex arrays and indices are still in memory.
    bool IsReadable() const { return !_isReleased; }
    /// Lets go of the arrays after the next upload (or keeps them again), as long as they are still here.
    void SetReleasedAfterUpload(bool isReleased) { _releasesAfterUpload = isReleased; }
    /// Called by the graphics device once it holds a copy of this revision.
    void OnUploaded() const;

    /// Rewrites the mesh in place, without allocating: `mesh.Edit([&](MeshData& data) { ... });`.
    /// A lone sub-mesh that held all the indices still does afterwards. Only a readable mesh can be edited.
    template <typename Editor>
    void Edit(Editor&& editor) {
        assert(IsReadable());
        const IndexRange allIndices = AllIndices();
        editor(_data);
        Refresh(allIndices);
    }

    int VertexCount() const { return _vertexCount; }
    int SubMeshCount() const { return static_cast<int>(_data.SubMeshes.size()); }
    /// At the finest level.
    int TriangleCount() const;
    /// Empty once the mesh is no longer readable.
    std::span<const std::uint32_t> SubMeshIndices(int subMesh, int level = 0) const;
    std::size_t ByteSize() const;

    const Bounds& LocalBounds() const { return _bounds; }
    /// How many of a vertex's four joints are ever used; 0 for a mesh without a skin.
    int BonesPerVertex() const { return _bonesPerVertex; }
    /// For each bone, the box in mesh space around the vertices it pulls on; empty if there are none.
    std::span<const Bounds> BoneBounds() const { return _boneBounds; }

    /// Changes whenever the data does.
    std::uint32_t Revision() const { return _revision; }
    const GpuSlot& Gpu() const { return _gpu; }

private:
    IndexRange AllIndices() const { return {0, static_cast<std::uint32_t>(_data.Indices.size())}; }
    void Refresh(IndexRange formerIndices);
    void MeasureSkin();

    std::string _name;
    /// Mutable only so that the device can release it after uploading.
    mutable MeshData _data;
    Bounds _bounds;
    int _vertexCount = 0;
    bool _releasesAfterUpload = false;
    mutable bool _isReleased = false;
    std::vector<Bounds> _boneBounds;
    int _bonesPerVertex = 0;
    std::uint32_t _revision = 0;
    GpuSlot _gpu;
};

} // namespace Tarnwick::Engine
