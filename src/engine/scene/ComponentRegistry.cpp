/*
 * Turns one entry of scene or template data into a component: "Type" picks the factory, the
 * factory adds the component, and "Enabled" is applied last.
 */
#include "engine/scene/ComponentRegistry.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {

void ComponentRegistry::Add(std::string type, Factory factory) {
    _factories[std::move(type)] = std::move(factory);
}

void ComponentRegistry::Create(SceneObject& object, const Json& settings) const {
    const std::string_view type = settings["Type"].String().value_or("");
    const auto factory = _factories.find(type);
    if (factory == _factories.end()) {
        Log::Warning("[ComponentRegistry] {} asks for the unknown component \"{}\"", object.Name(), type);
        return;
    }
    Component& component = factory->second(object, settings);
    // Without a value here, the component keeps the state its factory left it in.
    if (const auto enabled = settings["Enabled"].Bool()) {
        component.SetEnabled(*enabled);
    }
}

} // namespace Tarnwick::Engine
