/*
 * Puts a minimal scene into the asset store for each of the game's two scenes that does not load,
 * so that code asking for it by path needs no special case.
 */
#include "game/FallbackScenes.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "game/SceneNames.h"

namespace Tarnwick::Game {
namespace {

Engine::Template ObjectWith(std::string name, Json::Object component, Quat rotation = NoRotation) {
    return {.Name = std::move(name), .Rotation = rotation, .Components = {std::move(component)}};
}

// The root component's name serves as both the object's name and its type, and the component has
// to build whatever the camera and the sun leave out.
std::shared_ptr<Engine::SceneFile> BareScene(const char* rootComponent) {
    return std::make_shared<Engine::SceneFile>(Engine::SceneFile{{
        ObjectWith("MainCamera", {{"Type", "Camera"}, {"FieldOfView", 38}, {"FarClip", 280}}),
        ObjectWith("SunLight_Quarn", {{"Type", "Light"}, {"Kind", "Directional"}}, Euler(54.0f, 50.0f, 0.0f)),
        ObjectWith(rootComponent, {{"Type", rootComponent}}),
    }});
}

} // namespace

void StandInForMissingScenes(Engine::AssetStore& assets) {
    for (const auto& [scene, rootComponent] :
         {std::pair{MainMenuScene, "MainMenuController"}, std::pair{ArenaScene, "ArenaGameDirector"}}) {
        const std::string path = std::string("Scenes/") + scene;
        // A scene that loads is left alone, so "Scenes/MainMenu" is replaced only when its load
        // gives null.
        if (!assets.Load<Engine::SceneFile>(path)) {
            assets.Put(path, BareScene(rootComponent));
        }
    }
}

} // namespace Tarnwick::Game
