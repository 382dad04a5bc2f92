/*
 * Keeps one looping particle effect on a champion, spawned once and then switched on and off
 * without being created again. The constructor gathers the particle systems and adjusts their
 * settings, and the state decides which later calls have any effect. Without a template there are
 * no systems, so switching only toggles an empty object.
 */
#include "player/status/AuraLoop.h"

#include "base/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Player {
namespace {

Engine::SceneObject& Spawn(Engine::SceneObject& champion, const AuraLoop::Definition& definition) {
    Engine::SceneObject* object = champion.GetScene().Instantiate(VFX::TemplatePathOf(definition.Effect), &champion);
    if (object == nullptr) {
        object = &champion.CreateChild({});
        object->GetTransform().SetLocalScale(definition.StandInScale);
    }
    object->SetName(std::string(definition.Name));
    object->GetTransform().SetLocalPosition(Axis::Up * definition.Height);
    object->GetTransform().SetLocalRotation(NoRotation);
    object->SetActive(false);
    return *object;
}

bool DrawsArrows(const Engine::ParticleSystem& system) {
    const auto material = system.GetMaterial();
    return Text::ContainsIgnoreCase(system.Object().Name(), "Arrow") ||
           (material && Text::ContainsIgnoreCase(material->Name(), "Arrow"));
}

} // namespace

// Members are initialised in the order the class declares them: the systems are searched for in
// the spawned object, and the colour cache is built from the systems.
AuraLoop::AuraLoop(Engine::SceneObject& champion, const Definition& definition)
    : _effect(definition.Effect), _object(Spawn(champion, definition)),
      _systems(_object.GetComponentsInChildren<Engine::ParticleSystem>()), _colors(_systems) {
    for (Engine::ParticleSystem* system : _systems) {
        // An aura goes where the champion goes, and must not smear when he dashes.
        Engine::ParticleSettings& settings = system->Settings();
        settings.Space = Engine::ParticleSpace::Local;
        if (settings.Look == Engine::ParticleLook::Stretched) {
            settings.Look = Engine::ParticleLook::Billboard;
        }
        if (definition.SuppressArrows && DrawsArrows(*system)) {
            settings.Emission.Enabled = false;
        }
    }
}

void AuraLoop::SetOn(bool on) {
    const State wanted = on ? State::On : State::Off;
    // Fading differs from both wanted states, so switching on restarts a fading aura, and
    // switching off cuts its last particles short.
    if (std::exchange(_state, wanted) == wanted) {
        return;
    }
    _object.SetActive(on);
    for (Engine::ParticleSystem* system : _systems) {
        // Cleared before playing too, so that a restart does not mix with particles left over from
        // a fade.
        system->StopAndClear();
        if (on) {
            system->Play();
        }
    }
}

void AuraLoop::StopEmitting() {
    // The object stays active here, since hiding it would hide the particles that are still
    // finishing.
    if (_state == State::On) {
        _state = State::Fading;
        for (Engine::ParticleSystem* system : _systems) {
            system->StopEmitting();
        }
    }
}

} // namespace Tarnwick::Player
