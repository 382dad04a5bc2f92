#pragma once

#include "base/Json.h"
#include "base/Text.h"

#include <functional>

namespace Tarnwick::Engine {

class Component;
class SceneObject;

/// The component types that templates and scenes may name. A factory that captures a service hands it to the
/// component, which is how something placed in a scene gets the game's services.
class ComponentRegistry {
public:
    /// Adds the component to the object, set up from its entry in the file.
    using Factory = std::function<Component&(SceneObject& object, const Json& settings)>;

    /// Replaces an earlier factory of that name.
    void Add(std::string type, Factory factory);
    /// An unknown type is logged and left out.
    void Create(SceneObject& object, const Json& settings) const;

private:
    Text::Map<Factory> _factories;
};

} // namespace Tarnwick::Engine
