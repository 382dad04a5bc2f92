#pragma once

#include "engine/render/Mesh.h"

namespace Tarnwick::Engine {

class Material;
class Renderer;
struct ShaderPass;

/// What things must have in common to share a draw call.
struct BatchKey {
    const Material* Surface = nullptr;
    const ShaderPass* Pass = nullptr;
    const Mesh* Geometry = nullptr; ///< null for streamed geometry
    IndexRange Indices;             ///< of the mesh
    /// Set when a renderer overrides what instances cannot carry, so that its blocks must be applied to the draw.
    const Renderer* Overrider = nullptr;
    std::uint16_t OverriderSlot = 0;
    std::uint8_t BonesPerVertex = 0;
    bool HasInstancedValues = false;
    bool ReceivesShadows = false;
    bool IsMirrored = false;

    bool operator==(const BatchKey&) const = default;
};

/// One draw call. Each instance has a record in the frame data: three rows of its matrix, then its tint or, for a
/// skin, where its bones start, then its instanced values if it has any.
struct DrawBatch {
    static constexpr int RecordHeaderLength = 4;

    BatchKey Key;
    int FirstRecord = 0;
    int RecordLength = RecordHeaderLength;
    int InstanceCount = 0;
    IndexRange StreamIndices;
};

} // namespace Tarnwick::Engine
