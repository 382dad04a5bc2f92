/*
 * Copies a mesh into one vertex buffer and one index buffer, and records the layout in a vertex
 * array. The streams lie one after another rather than interleaved, and empty ones are left out of
 * both the buffer and the attribute mask. Matching revisions make a refresh cost nothing.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/Mesh.h"

namespace Tarnwick::Engine {

namespace {

struct VertexStream {
    Gl::Attribute Attribute;
    int Components;
    std::span<const std::byte> Bytes;
    GLenum Type = GL_FLOAT;
};

template <typename T>
std::span<const std::byte> BytesOf(const std::vector<T>& items) {
    return std::as_bytes(std::span(items));
}

} // namespace

void GpuMesh::Refresh(const Mesh& mesh) {
    if (_revision == mesh.Revision()) {
        return;
    }
    using enum Gl::Attribute;
    const MeshData& data = mesh.Data();
    const std::array<VertexStream, 8> streams{{
        {Position, 3, BytesOf(data.Positions)},
        {Normal, 3, BytesOf(data.Normals)},
        {Tangent, 4, BytesOf(data.Tangents)},
        {Uv, 2, BytesOf(data.Uvs)},
        {Color, 4, BytesOf(data.Colors)},
        {Extra, 4, BytesOf(data.Extras)},
        {Joints, 4, BytesOf(data.Joints), GL_UNSIGNED_SHORT},
        {Weights, 4, BytesOf(data.Weights)},
    }};
    std::size_t size = 0;
    for (const VertexStream& stream : streams) {
        size += stream.Bytes.size();
    }

    // Revision 0 means nothing has been uploaded yet. A mesh that comes back changed is likely to
    // change again, hence the dynamic hint.
    const GLenum usage = _revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), nullptr, usage);
    _attributeMask = 0;
    std::size_t offset = 0;
    for (const VertexStream& stream : streams) {
        if (stream.Bytes.empty()) {
            // An earlier revision may have fed this attribute, and its old offset no longer fits
            // the new buffer.
            glDisableVertexAttribArray(static_cast<GLuint>(stream.Attribute));
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), std::ssize(stream.Bytes), stream.Bytes.data());
        // With 100 vertices, positions fill bytes 0 to 1199 and normals start at 1200.
        Gl::SetAttribute(stream.Attribute, stream.Components, 0, offset, stream.Type);
        _attributeMask |= Gl::MaskOf({stream.Attribute});
        offset += stream.Bytes.size();
    }
    // The index buffer binding belongs to the vertex array, so this must happen while that is
    // bound.
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::span(data.Indices), usage);
    _revision = mesh.Revision();
    mesh.OnUploaded();
}

} // namespace Tarnwick::Engine
