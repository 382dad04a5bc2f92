#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Tarnwick::Engine::Gltf {

class GltfDocument;

/// Makes one mesh of a glTF mesh, with a sub-mesh for each primitive. Without bind poses its skin is left out.
std::shared_ptr<Mesh> ReadMesh(GltfDocument& document, int mesh, std::vector<Mat4> bindPoses = {});

} // namespace Tarnwick::Engine::Gltf
