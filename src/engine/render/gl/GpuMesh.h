/*
 * Keeps a mesh's buffers together with the vertex array that describes them, and the revision they
 * were filled from.
 */
#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuResources.h"

namespace Tarnwick::Engine {

class Mesh;

class GpuMesh final : public GpuResource {
public:
    /// Uploads the mesh if it has changed.
    void Refresh(const Mesh& mesh);

    GLuint VertexArray() const { return _array; }
    std::uint32_t AttributeMask() const { return _attributeMask; }

private:
    Gl::VertexArray _array;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    // One bit for each attribute that the latest upload feeds.
    std::uint32_t _attributeMask = 0;
    std::uint32_t _revision = 0;
};

} // namespace Tarnwick::Engine
