/*
 * Builds a test runtime together with the skin, audio, settings and effect services, and bundles
 * them into the one object that champion components are given. Members take references to those
 * declared above them, so the declaration order must stay an order of dependence.
 */
#pragma once

#include "audio/AudioManager.h"
#include "engine/scene/Scene.h"
#include "persistence/SettingsRuntime.h"
#include "persistence/SkinProgressionRuntime.h"
#include "player/ChampionServices.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinAssetLoader.h"
#include "support/TestRuntime.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Testing {

/// A runtime, with every service that a champion needs of the application.
struct ChampionServicesFixture {
    explicit ChampionServicesFixture(const TestOptions& options = {}) : Game(options) {}
    // Game is the first member and so the last to be destroyed. Clearing the scene here lets its
    // components go while the services they refer to still exist.
    ~ChampionServicesFixture() { Game.GetScene().Clear(); }

    TestRuntime Game;
    Core::Skins::SkinAssetLoader Loader{Game.GetAssets()};
    Core::Skins::CharacterSkinCatalog Catalog{Loader};
    Persistence::SkinProgressionRuntime Progression{Game.GetContext().Platform, Catalog, {}};
    Tarnwick::Audio::AudioManager Audio{Game.GetContext()};
    Persistence::SettingsRuntime Settings{Game.GetScene(), Audio};
    VFX::SkinVfxThemeRuntime Themes;
    VFX::GlbGeometricNormalBuilder Normals;
    VFX::QuarnToonInking Inking{Game.GetContext().Render, Normals};
    Player::ChampionServices Services{Settings, Progression, Catalog, Loader, Audio, Themes, Inking};
};

} // namespace Tarnwick::Testing
