/*
 * Registers the JSON loaders for skin records. Each loader creates a record and lets LinkingReader
 * walk its fields, where the Read overloads call one another for nested records and lists. A
 * reference is resolved by asking the same store for the asset at that path, so linked records
 * load recursively before the outer one is returned.
 */
#include "skins/SkinFileFormats.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Material.h"
#include "engine/sound/AudioClip.h"
#include "skins/CharacterSkinRegistrySO.h"
#include "skins/SkinAudioProfileSO.h"
#include "skins/SkinUiProfileSO.h"
#include "skins/SkinVfxProfileSO.h"
#include "skins/SkinVisualProfileSO.h"

namespace Tarnwick::Core::Skins {
namespace {

/// Reads like `FromJson`, and loads the assets that the record refers to.
class LinkingReader {
public:
    explicit LinkingReader(Engine::AssetStore& assets) : _assets(assets) {}

    template <class Value>
    bool Read(const Json& json, Value& value) const {
        return FromJson(json, value);
    }

    template <Record Value>
    bool Read(const Json& json, Value& record) const {
        // The result for each member is ignored, so one unreadable field does not make the whole
        // record fail.
        const auto field = [&](std::string_view name, auto& member) { Read(json[name], member); };
        record.Fields(field);
        return json.IsObject();
    }

    template <class Asset>
    bool Read(const Json& json, std::shared_ptr<const Asset>& reference) const {
        if (const std::string_view path = json.String().value_or(""); !Text::IsBlank(path)) {
            reference = _assets.Load<Asset>(path);
        }
        // False for a blank path or a failed load, which tells the list overload to leave the item
        // out.
        return reference != nullptr;
    }

    template <class Item>
    bool Read(const Json& json, std::vector<Item>& list) const {
        // Icons are found by their place in the list, so their gaps must stay.
        constexpr bool KeepsGaps = std::same_as<Item, SpriteRef>;
        for (const Json& stored : json.Items()) {
            // From three paths of which the second fails to load, a list of clips gets two items,
            // while a list of sprites gets three with a null in the middle.
            if (Item item{}; Read(stored, item) || KeepsGaps) {
                list.push_back(std::move(item));
            }
        }
        return json.IsArray();
    }

    /// A palette that is written down starts unset rather than built in, so that what it leaves out is inherited.
    bool Read(const Json& json, SkinVfxPalette& palette) const {
        // The reset must come before the read, or it would wipe the values just read. Without an
        // object the palette is not reset.
        if (json.IsObject()) {
            palette = {.HasCustomPalette = true};
        }
        return FromJson(json, palette);
    }

private:
    Engine::AssetStore& _assets;
};

template <Record Asset>
void AddLinkingLoader(Engine::AssetStore& assets) {
    assets.AddLoader<Asset>(".json", [](const Engine::AssetFile& file) {
        auto asset = std::make_shared<Asset>();
        LinkingReader(file.Store).Read(file.ParseJson(), *asset);
        return asset;
    });
}

} // namespace

void AddSkinLoaders(Engine::AssetStore& assets) {
    // A record type that others refer to by path needs its loader here too, because LinkingReader
    // fetches it through the store.
    AddLinkingLoader<CharacterSkinRegistrySO>(assets);
    AddLinkingLoader<CharacterSkinDefinitionSO>(assets);
    AddLinkingLoader<SkinVisualProfileSO>(assets);
    AddLinkingLoader<SkinVfxProfileSO>(assets);
    AddLinkingLoader<SkinAudioProfileSO>(assets);
    AddLinkingLoader<SkinUiProfileSO>(assets);
}

} // namespace Tarnwick::Core::Skins
