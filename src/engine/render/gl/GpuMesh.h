#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GpuResources.h"

namespace Tarnwick::Engine {

class Mesh;

class GpuMesh final : public GpuResource {
public:
    /// Binds its vertex array, uploading first if the mesh has changed.
    void Bind(const Mesh& mesh);

    /// Gives the attributes that a mesh may lack their stand-in values.
    static void SetDefaultAttributes();

private:
    void Upload(const Mesh& mesh);

    Gl::VertexArray _array;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    std::uint32_t _revision = 0;
};

} // namespace Tarnwick::Engine
