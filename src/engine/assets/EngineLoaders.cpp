/*
 * Registers the loaders for pictures, glTF models, Ogg sounds, fonts and templates with a store,
 * where fonts and templates share .json, so the type asked for must pick the loader as well.
 */
#include "engine/assets/EngineLoaders.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/PictureLoaders.h"
#include "engine/assets/Template.h"
#include "engine/assets/gltf/GltfLoaders.h"
#include "engine/canvas/Font.h"
#include "engine/sound/AudioClip.h"

namespace Tarnwick::Engine {
namespace {

std::shared_ptr<AudioClip> LoadAudioClip(const AssetFile& file) {
    const auto bytes = std::as_bytes(std::span(file.Bytes));
    auto clip = AudioClip::FromOgg(file.Name(), {bytes.begin(), bytes.end()});
    // FromOgg reports failure with null, which becomes an AssetError with a reason here.
    if (!clip) {
        throw AssetError("it is damaged, or not a mono or stereo Ogg Vorbis file");
    }
    return clip;
}

} // namespace

void AddEngineLoaders(AssetStore& assets) {
    AddPictureLoaders(assets);
    AddGltfLoaders(assets);
    assets.AddLoader<AudioClip>(".ogg", LoadAudioClip);
    assets.AddLoader<Font>(".json", LoadFont);
    AddTemplateLoaders(assets);
}

} // namespace Tarnwick::Engine
