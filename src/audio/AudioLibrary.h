#pragma once

#include "base/Text.h"
#include "skins/SkinAssetTypes.h"

#include <array>
#include <span>

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::Audio {

using Core::Skins::ClipRef;

/// Lists of interchangeable clips, by a key that ignores case.
class ClipPools {
public:
    void Add(std::string_view key, ClipRef clip);
    /// Empty for an unknown key.
    std::span<const ClipRef> Find(std::string_view key) const;
    const Text::MapIgnoreCase<std::vector<ClipRef>>& All() const { return _pools; }

private:
    Text::MapIgnoreCase<std::vector<ClipRef>> _pools;
};

enum class AmbienceLayer { Nature, Night, CalmRain, StormRain, Wind, River };
constexpr std::size_t AmbienceLayerCount = 6;

/// The stock clips. A clip named "sfx_dash_02" is a variant of "sfx_dash". Any of them may be missing.
struct AudioLibrary {
    /// By cue, and each variant also under its own full name.
    ClipPools Sfx;
    /// By category, such as "vo_dash".
    ClipPools ChampionVoice;
    /// By boss and moment, such as "boss_drevik_spawn".
    ClipPools BossVoices;

    ClipRef MenuTheme;
    ClipRef ArenaIntro;
    ClipRef ArenaLoop;
    /// Played when the intro or the loop is missing.
    std::vector<ClipRef> ArenaPlaylist;

    /// In the order of `AmbienceLayer`.
    std::array<ClipRef, AmbienceLayerCount> Ambience;

    static AudioLibrary Load(Engine::AssetStore& assets);
};

} // namespace Tarnwick::Audio
