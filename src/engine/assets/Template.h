#pragma once

#include "base/Json.h"
#include "base/Rotation.h"

#include <memory>

namespace Tarnwick::Engine {

class AssetStore;
struct Model;

/// The plan of an object and all below it, which `Scene::Instantiate` builds. docs/asset-formats.md has its file.
struct Template {
    std::string Name;
    bool Active = true;
    Vec3 Position{0.0f};
    Quat Rotation = NoRotation;
    Vec3 Scale{1.0f};
    /// The model whose nodes become the object's first children, if any.
    std::shared_ptr<const Model> MountedModel = {};
    /// Each names its factory in "Type".
    std::vector<Json> Components = {};
    std::vector<Template> Children = {};
};

/// The objects of a scene.
struct SceneFile {
    std::vector<Template> Objects;
};

void AddTemplateLoaders(AssetStore& assets);

} // namespace Tarnwick::Engine
