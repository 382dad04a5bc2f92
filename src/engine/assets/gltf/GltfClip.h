#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>

namespace Tarnwick::Engine::Gltf {

class GltfDocument;

/// From a node's index in the file to its index in the model. Nodes outside the scene are not in it.
using NodePlaces = std::map<int, std::size_t>;

std::vector<AnimationClip> ReadClips(GltfDocument& document, const NodePlaces& places);

} // namespace Tarnwick::Engine::Gltf
