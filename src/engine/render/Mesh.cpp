/*
 * Keeps what is derived from a mesh's arrays in step with them: the vertex count, bounds, bone
 * boxes and revision. The constructor and each Edit end in Refresh, which works these out again.
 * OnUploaded may later drop the vertex and index arrays, and from then on the derived values stand
 * in for them. RecalculateNormals works on bare MeshData and touches no mesh.
 */
#include "engine/render/Mesh.h"

namespace Tarnwick::Engine {

namespace {

std::span<const std::uint32_t> IndicesOf(const MeshData& data, IndexRange range) {
    return std::span(data.Indices).subspan(range.First, range.Count);
}

void AddFaceNormals(MeshData& data, std::span<const std::uint32_t> indices) {
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const auto triangle = indices.subspan(corner, 3);
        const Vec3 first = data.Positions[triangle[0]];
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // gives larger triangles more say: a right angle with legs of 2 and 3 adds a length of 6,
        // for an area of 3.
        const Vec3 weighted = Cross(data.Positions[triangle[1]] - first, data.Positions[triangle[2]] - first);
        for (const std::uint32_t vertex : triangle) {
            data.Normals[vertex] += weighted;
        }
    }
}

} // namespace

int RecalculateNormals(MeshData& data) {
    data.Normals.assign(data.Positions.size(), Vec3{});
    if (data.SubMeshes.empty()) {
        AddFaceNormals(data, data.Indices);
    }
    for (const SubMesh& subMesh : data.SubMeshes) {
        // Vertices that only coarser levels use gain nothing here, so they count as undirected and
        // point up.
        AddFaceNormals(data, IndicesOf(data, subMesh.Levels.front()));
    }
    // Not Normalize: the sum over a few tiny triangles is far below its cut-off, and still a direction.
    int undirected = 0;
    for (Vec3& normal : data.Normals) {
        const float length = Length(normal);
        normal = length > 0.0f ? normal / length : Axis::Up;
        undirected += length > 0.0f ? 0 : 1;
    }
    return undirected;
}

Mesh::Mesh(MeshData data, std::string name) : _name(std::move(name)), _data(std::move(data)) {
    Refresh(AllIndices());
}

int Mesh::TriangleCount() const {
    std::uint32_t indices = 0;
    for (const SubMesh& subMesh : _data.SubMeshes) {
        indices += subMesh.Levels.front().Count;
    }
    return static_cast<int>(indices / 3);
}

std::span<const std::uint32_t> Mesh::SubMeshIndices(int subMesh, int level) const {
    if (_isReleased) {
        return {};
    }
    return IndicesOf(_data, _data.SubMeshes[subMesh].Levels[level]);
}

std::size_t Mesh::ByteSize() const {
    const auto total = [](const auto&... arrays) { return (std::span(arrays).size_bytes() + ...); };
    return total(_data.Positions, _data.Normals, _data.Tangents, _data.Uvs, _data.Colors, _data.Extras, _data.Joints,
                 _data.Weights, _data.BindPoses, _data.Indices);
}

void Mesh::OnUploaded() const {
    if (!_releasesAfterUpload || _isReleased) {
        return;
    }
    // Swapping with empty arrays hands the memory back, where clear() would keep it.
    std::vector<SubMesh> subMeshes = std::move(_data.SubMeshes);
    std::vector<Mat4> bindPoses = std::move(_data.BindPoses);
    // The right-hand side is built in full before the assignment, so ExplicitBounds is still read
    // from the old data.
    _data = MeshData{
        .BindPoses = std::move(bindPoses), .SubMeshes = std::move(subMeshes), .ExplicitBounds = _data.ExplicitBounds};
    _isReleased = true;
}

// A lone range that spanned all the indices before an edit is made to span them again: {0, 6}
// becomes {0, 9} once three indices are added. Other ranges stay as the editor left them.
void Mesh::Refresh(IndexRange formerIndices) {
    _vertexCount = static_cast<int>(_data.Positions.size());
    if (_data.SubMeshes.empty()) {
        _data.SubMeshes.push_back({{AllIndices()}});
    } else if (auto& levels = _data.SubMeshes.front().Levels;
               _data.SubMeshes.size() == 1 && levels.size() == 1 && levels.front() == formerIndices) {
        levels.front() = AllIndices();
    }

    _bounds = {};
    for (const Vec3 position : _data.Positions) {
        _bounds.Encapsulate(position);
    }
    _bounds = _data.ExplicitBounds.value_or(_bounds);
    MeasureSkin();
    ++_revision;
}

void Mesh::MeasureSkin() {
    _bonesPerVertex = 0;
    _boneBounds.assign(_data.BindPoses.size(), Bounds{});
    if (_data.BindPoses.empty() || _data.Joints.empty()) {
        return;
    }
    for (std::size_t vertex = 0; vertex < _data.Weights.size(); ++vertex) {
        for (int influence = 0; influence < Vec4::length(); ++influence) {
            if (_data.Weights[vertex][influence] > 0.0f) {
                _boneBounds[_data.Joints[vertex][influence]].Encapsulate(_data.Positions[vertex]);
                // One past the highest slot in use, not a tally: weights of (0.5, 0, 0.5, 0) give
                // 3.
                _bonesPerVertex = std::max(_bonesPerVertex, influence + 1);
            }
        }
    }
}

} // namespace Tarnwick::Engine
