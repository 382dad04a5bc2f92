/*
 * Loads the game's sounds into one AudioLibrary. Effects and voices are gathered folder by folder
 * into pools keyed by name, where numbered variants share a key, while music and ambience are
 * loaded by path. A lookup by key gives all the clips of a pool, and choosing among them is left
 * to the caller.
 */
#include "audio/AudioLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/sound/AudioClip.h"

#include <algorithm>

namespace Tarnwick::Audio {
namespace {

using Engine::AudioClip;

// The order must match AmbienceLayer, because AmbiencePlayer picks its loops by that value.
constexpr std::array<std::string_view, AmbienceLayerCount> AmbiencePaths{
    "Audio/Ambience/amb_quarn_nature_loop", "Audio/Ambience/amb_quarn_night_loop", "Audio/Ambience/amb_rain_calm_loop",
    "Audio/Ambience/amb_rain_storm_loop",   "Audio/Ambience/amb_storm_wind_loop",  "Audio/Ambience/amb_river_loop",
};

/// Without a final underscore and digits. "vo_spell_r2" is not a variant.
std::string_view WithoutVariantIndex(std::string_view name) {
    // For "hit_03" the last character that is no digit is the underscore, which leaves "hit". A
    // name of digits alone, or one that ends in the underscore, is returned whole. The result is a
    // view into the given name and must not outlive it.
    const std::size_t last = name.find_last_not_of("0123456789");
    const bool indexed = last != std::string_view::npos && last + 1 < name.size() && name[last] == '_';
    return indexed ? name.substr(0, last) : name;
}

/// Sorted by name, so that variants keep their order.
std::vector<ClipRef> LoadFolder(Engine::AssetStore& assets, std::string_view folder) {
    std::vector<ClipRef> clips;
    for (const std::string& path : assets.List<AudioClip>(folder)) {
        // A clip that fails to load is left out, so the pools and the playlist hold no null clips.
        if (ClipRef clip = assets.Load<AudioClip>(path)) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

// Voices are filed under the shortened name only, so a single numbered line cannot be looked up by
// its full name.
ClipPools LoadVariants(Engine::AssetStore& assets, std::string_view folder) {
    ClipPools pools;
    for (const ClipRef& clip : LoadFolder(assets, folder)) {
        pools.Add(WithoutVariantIndex(clip->Name()), clip);
    }
    return pools;
}

ClipPools LoadCues(Engine::AssetStore& assets) {
    ClipPools pools;
    for (const ClipRef& clip : LoadFolder(assets, "Audio/SFX")) {
        pools.Add(clip->Name(), clip);
        // A numbered effect is filed twice: "hit_03" can be asked for by itself or as one of
        // "hit". The comparison keeps a clip without a number from entering its own pool twice.
        if (const std::string_view cue = WithoutVariantIndex(clip->Name()); cue != clip->Name()) {
            pools.Add(cue, clip);
        }
    }
    return pools;
}

std::vector<ClipRef> LoadPlaylist(Engine::AssetStore& assets) {
    std::vector<ClipRef> tracks = LoadFolder(assets, "Audio/Music/Arena");
    // The intro and the loop lie in the same folder but have fields of their own in the library,
    // so they are kept out of the playlist. Their names are matched in any case, "Placeholder"
    // only as written.
    std::erase_if(tracks, [](const ClipRef& track) {
        const std::string& name = track->Name();
        return name.find("Placeholder") != std::string::npos || Text::EqualsIgnoreCase(name, "ArenaTheme_Intro") ||
               Text::EqualsIgnoreCase(name, "ArenaTheme_Loop");
    });
    return tracks;
}

} // namespace

void ClipPools::Add(std::string_view key, ClipRef clip) {
    _pools[std::string(key)].push_back(std::move(clip));
}

// An unknown key gives an empty span, not an error. The span points into the pool's own vector, so
// adding to that pool later may invalidate it.
std::span<const ClipRef> ClipPools::Find(std::string_view key) const {
    const auto pool = _pools.find(key);
    return pool != _pools.end() ? pool->second : std::span<const ClipRef>();
}

AudioLibrary AudioLibrary::Load(Engine::AssetStore& assets) {
    AudioLibrary library{
        .Sfx = LoadCues(assets),
        .ChampionVoice = LoadVariants(assets, "Audio/Voice/Zarn"),
        .BossVoices = LoadVariants(assets, "Audio/Voice/Bosses"),
        .MenuTheme = assets.LoadOptional<AudioClip>("Audio/Music/MenuTheme_Main"),
        .ArenaIntro = assets.LoadOptional<AudioClip>("Audio/Music/Arena/ArenaTheme_Intro"),
        .ArenaLoop = assets.LoadOptional<AudioClip>("Audio/Music/Arena/ArenaTheme_Loop"),
        .ArenaPlaylist = LoadPlaylist(assets),
    };
    // Each path fills the slot of the same index, which carries the order of AmbiencePaths over to
    // the library.
    std::ranges::transform(AmbiencePaths, library.Ambience.begin(),
                           [&](std::string_view path) { return assets.LoadOptional<AudioClip>(path); });
    return library;
}

} // namespace Tarnwick::Audio
