/*
 * Parses the JSON of an asset file and of its optional sidecar for the loaders, turning malformed
 * text into an `AssetError`.
 */
#include "engine/assets/AssetFile.h"

#include "base/Files.h"

namespace Tarnwick::Engine {
namespace {

Json ParseObject(std::string_view text, const std::string& subject) {
    Result<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) {
        throw AssetError(subject + " is not a JSON object" + (json ? "" : ": " + json.Reason()));
    }
    return std::move(*json);
}

} // namespace

std::string AssetFile::Name() const {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    return std::string(Path.substr(Path.rfind('/') + 1));
}

Json AssetFile::ParseJson() const {
    return ParseObject(Bytes, "it");
}

Json AssetFile::ParseSidecar() const {
    // Appends to the full file name: "Zarn.png" has the sidecar "Zarn.png.json".
    const Result<std::string> text = Files::Read(std::filesystem::path(Location) += ".json");
    return text ? ParseObject(*text, "its sidecar") : Json();
}

} // namespace Tarnwick::Engine
