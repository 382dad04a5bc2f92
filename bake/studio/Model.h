#pragma once

#include "bake/studio/Mesh.h"
#include "bake/studio/Skeleton.h"
#include "bake/studio/motion/Clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Bake {

/// One skinned mesh with its skeleton and clips.
struct Model {
    Model(std::string name, Mesh body, Skeleton rig, const std::vector<Clip>& clips);

    /// The mesh as it stands at a phase of a clip.
    Mesh Posed(std::string_view clip, float phase) const;

    std::string Name;
    Mesh Body;
    Skeleton Rig;
    std::vector<Take> Takes;
};

} // namespace Tarnwick::Bake
