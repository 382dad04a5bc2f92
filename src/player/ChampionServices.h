#pragma once

namespace Tarnwick::Audio {
class AudioManager;
}

namespace Tarnwick::Core::Skins {
class CharacterSkinCatalog;
class SkinAssetLoader;
} // namespace Tarnwick::Core::Skins

namespace Tarnwick::Persistence {
class SettingsRuntime;
class SkinProgressionRuntime;
} // namespace Tarnwick::Persistence

namespace Tarnwick::VFX {
class QuarnToonInking;
class SkinVfxThemeRuntime;
} // namespace Tarnwick::VFX

namespace Tarnwick::Player {

/// What a champion needs of the application, whether it stands in the arena, the menu or the gallery.
/// All of it outlives every scene, so a component may keep a copy of this record.
struct ChampionServices {
    Persistence::SettingsRuntime& Settings;
    Persistence::SkinProgressionRuntime& Progression;
    Core::Skins::CharacterSkinCatalog& Catalog;
    Core::Skins::SkinAssetLoader& Loader;
    Tarnwick::Audio::AudioManager& Audio;
    VFX::SkinVfxThemeRuntime& Themes;
    VFX::QuarnToonInking& Inking;
};

} // namespace Tarnwick::Player
