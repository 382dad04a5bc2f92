#pragma once

#include "audio/AudioManager.h"
#include "core/UiPlatformProfile.h"
#include "persistence/SettingsRuntime.h"
#include "persistence/SkinProgressionRuntime.h"
#include "player/ChampionServices.h"
#include "skins/CharacterSkinCatalog.h"
#include "skins/SkinAssetLoader.h"
#include "ui/toolkit/UiFactory.h"
#include "ui/toolkit/UiTheme.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Game {

/// Everything that outlives a scene, in the order it is built. A scene's root component takes the whole set, and hands
/// each of its parts only what that part uses.
struct GameServices {
    explicit GameServices(Engine::Scene& scene);

    Player::ChampionServices ForChampion() {
        return {Settings, SkinProgression, SkinCatalog, SkinLoader, Audio, SkinThemes, Inking};
    }

    Core::Skins::SkinAssetLoader SkinLoader;
    Core::Skins::CharacterSkinCatalog SkinCatalog;
    Persistence::SkinProgressionRuntime SkinProgression;
    Tarnwick::Audio::AudioManager Audio;
    Persistence::SettingsRuntime Settings;
    VFX::SkinVfxThemeRuntime SkinThemes;
    VFX::GlbGeometricNormalBuilder Normals;
    VFX::QuarnToonInking Inking;
    Core::UiPlatformProfile UiProfile;
    UI::UiTheme Theme;
    UI::UiFactory Widgets;
    /// The maker's splash plays once a launch, however often the menu is entered.
    bool SplashShown = false;
};

} // namespace Tarnwick::Game
