/*
 * Runs the menu's self-playing fight as a component. Start builds stage, spawner, pilot and camera
 * as one Fight; after that Update keeps the champion alive, tops up the enemies, lets the pilot
 * act and syncs the status effects, and LateUpdate moves the camera. Suspension and framing may be
 * set before Start: both are kept in fields and take effect once the fight is built.
 */
#include "game/menu/MenuCombatShowcase.h"

#include "core/FrameOrder.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/GameServices.h"
#include "game/menu/ShowcaseCamera.h"
#include "game/menu/ShowcasePilot.h"
#include "game/menu/ShowcaseSpawner.h"
#include "game/menu/ShowcaseStage.h"
#include "player/skin/ZarnSkinBinding.h"

namespace Tarnwick::Game {
namespace {

/// Of his maximum health.
constexpr float RegenerationPerSecond = 0.08f;

} // namespace

struct MenuCombatShowcase::Fight {
    Fight(Engine::SceneObject& host, GameServices& services, const Engine::Context& context, Vec2 framingOffset)
        : Stage(host, services), Spawner(Stage.Enemies.Sim(), *Stage.Map, context.Random),
          Pilot(Stage.Champion, Stage.Enemies.Sim()),
          Camera(context.Render.MainCamera(), Stage.ChampionGround(), framingOffset) {
        // Asks for the full target of 14 at once, so the picture does not start empty and fill up
        // in small packs.
        Spawner.SpawnWave1Pack(ShowcaseSpawner::TargetAliveMobs, ToGround(Stage.ChampionGround()));
    }

    // The other three are built from references into the stage, and members initialise in order of
    // declaration, so it has to stay first. Destruction runs backwards and takes it last.
    ShowcaseStage Stage;
    ShowcaseSpawner Spawner;
    ShowcasePilot Pilot;
    ShowcaseCamera Camera;
};

MenuCombatShowcase::MenuCombatShowcase(Engine::SceneObject& object, GameServices& services)
    : Component(object, Core::FrameOrder::Director), _services(services) {}

// Defined here because the unique_ptr can only delete Fight where that type is complete.
MenuCombatShowcase::~MenuCombatShowcase() = default;

ShowcaseStage& MenuCombatShowcase::Stage() const {
    return _fight->Stage;
}

void MenuCombatShowcase::SetShowcaseSuspended(bool suspended) {
    // The flag is stored before ApplySuspension reads it. Repeating the current state does
    // nothing, which keeps the stage's pushes and pops of its pause in pairs.
    if (std::exchange(_suspended, suspended) != suspended && _fight) {
        ApplySuspension();
    }
}

void MenuCombatShowcase::SetFramingOffset(Vec2 screenBias) {
    _screenFocusBias = screenBias;
    if (_fight) {
        _fight->Camera.SetFramingOffset(screenBias);
    }
}

void MenuCombatShowcase::RefreshActiveSkin() {
    if (!_fight) {
        return;
    }
    Player::ZarnSkinBinding& binding = Stage().Champion.SkinBinding();
    const Core::Skins::ResolvedCharacterSkin skin = _services.SkinCatalog.ResolveActiveSkin();
    // Ids are compared without regard to case, so a mere difference in spelling does not mount the
    // same skin again.
    if (skin.IsValid() && !Text::EqualsIgnoreCase(skin.SkinId(), binding.MountedSkinId())) {
        binding.ApplySkinVisual(skin);
    }
}

void MenuCombatShowcase::OnEnable() {
    _services.Audio.SetSuppressGameplaySfx(true);
}

void MenuCombatShowcase::OnDisable() {
    _services.Audio.SetSuppressGameplaySfx(false);
}

// Built here rather than in the constructor, so that the stage's components go before the map and the clock do.
void MenuCombatShowcase::Start() {
    _fight = std::make_unique<Fight>(Object(), _services, GetContext(), _screenFocusBias);
    if (_suspended) {
        ApplySuspension();
    }
}

void MenuCombatShowcase::Update() {
    if (_suspended) {
        return;
    }
    const float dt = GetTime().DeltaTime();
    Core::ZarnCombatLogic& logic = Stage().Champion.Logic();
    // The floor comes before the trickle of healing, so a champion at zero has been reset by the
    // time Heal runs. At 1000 maximum health the trickle gives 80 a second.
    MenuShowcaseAiBrain::EnsureImmortalZarn(logic);
    logic.Heal(dt * logic.Stats().MaxHp() * RegenerationPerSecond);
    _fight->Spawner.Tick(dt, ToGround(Stage().ChampionGround()));
    _fight->Pilot.Tick(dt);
    Stage().StatusRig.Sync(logic);
}

void MenuCombatShowcase::LateUpdate() {
    _fight->Camera.Follow(Stage().ChampionGround(), GetTime().DeltaTime());
}

void MenuCombatShowcase::ApplySuspension() {
    Stage().SetSuspended(_suspended);
    _fight->Camera.SetEnabled(!_suspended);
    // A skin may have been chosen while the fight was hidden, so coming back looks it up again.
    if (!_suspended) {
        _services.Audio.SetSuppressGameplaySfx(true);
        RefreshActiveSkin();
    }
}

} // namespace Tarnwick::Game
