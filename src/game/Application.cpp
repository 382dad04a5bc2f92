/*
 * Wires the game's services to the scene. The constructor sets up asset loading and component
 * factories, creates the object that steps the audio manager, and then connects handlers for
 * settings and scene loads. From then on the work is driven by those signals and by the components
 * that the registry's factories build.
 */
#include "game/Application.h"

#include "engine/Runtime.h"
#include "game/ArenaMap.h"
#include "game/FallbackScenes.h"
#include "game/arena/ArenaGameDirector.h"
#include "game/menu/MainMenuController.h"
#include "player/shadow/ZarnShadowPresenceRig.h"
#include "player/skin/ZarnSkinBinding.h"

namespace Tarnwick::Game {
namespace {

/// Gives the audio manager its step, in every scene.
class AudioStep final : public Engine::Component {
public:
    AudioStep(Engine::SceneObject& object, Audio::AudioManager& audio) : Component(object), _audio(audio) {}

private:
    void Update() override { _audio.Update(); }

    Audio::AudioManager& _audio;
};

} // namespace

Application::Application(Engine::Runtime& runtime) : _scene(runtime.GetScene()), _services(_scene) {
    AddArenaMapLoader(_scene.GetContext().Assets);
    StandInForMissingScenes(_scene.GetContext().Assets);
    RegisterComponents();

    Engine::SceneObject& audioObject = _scene.CreateObject("AudioManager");
    audioObject.AddComponent<AudioStep>(_services.Audio);
    // One object serves for the whole run; without this a scene load would end the audio manager's
    // updates.
    _scene.KeepAcrossLoads(audioObject);

    // Loaded and newly applied settings take the same path, so both reach the services alike.
    const auto followSettings = [this](const Persistence::SettingsData& settings) { FollowSettings(settings); };
    _connections += _services.Settings.OnSettingsLoaded.Connect(followSettings);
    _connections += _services.Settings.OnSettingsApplied.Connect(followSettings);
    _connections += Player::ZarnSkinBinding::RegisterMeshEvictionHook(_services.SkinLoader, _services.Normals);
    _connections += _scene.OnLoaded.Connect([this](const std::string& name) { HandleSceneLoaded(name); });
}

Application::~Application() {
    // Runs before the members are destroyed, while the services that components such as AudioStep
    // refer to still exist.
    _scene.Clear();
}

void Application::RegisterComponents() {
    Engine::ComponentRegistry& registry = _scene.GetContext().Components;
    Player::ZarnShadowPresenceRig::RegisterComponent(registry);
    // The factory captures this application, so it must not be called after the application is
    // gone. It ignores the scene's JSON, since the controller needs only the services.
    registry.Add("MainMenuController", [this](Engine::SceneObject& object, const Json&) -> Engine::Component& {
        return object.AddComponent<MainMenuController>(_services);
    });
    registry.Add("ArenaGameDirector", [this](Engine::SceneObject& object, const Json&) -> Engine::Component& {
        return object.AddComponent<ArenaGameDirector>(_services);
    });
}

void Application::FollowSettings(const Persistence::SettingsData& settings) {
    _services.UiProfile.SetTouchControlsEnabled(settings.ShowTouchControls);
    _services.Inking.SetEnabled(settings.CharacterInking);
}

void Application::HandleSceneLoaded(const std::string& name) {
    _services.Audio.OnSceneLoaded(name);
    _services.Normals.PruneDestroyedRenderersAndMeshes();
}

} // namespace Tarnwick::Game
