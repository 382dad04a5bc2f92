#pragma once

#include "base/Json.h"

#include <filesystem>
#include <stdexcept>

namespace Tarnwick::Engine {

class AssetStore;

/// Thrown by a loader to say what is wrong with its file.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What a loader is given.
struct AssetFile {
    /// For loading whatever the file refers to.
    AssetStore& Store;
    /// The resource path, such as "UI/Portrait_Zarn".
    std::string_view Path;
    std::filesystem::path Location;
    std::string Bytes;

    /// The last part of the resource path.
    std::string Name() const;
    /// Throws unless the file holds a JSON object.
    Json ParseJson() const;
    /// The JSON file beside this one, named like it with ".json" added. Null when there is none; throws when damaged.
    Json ParseSidecar() const;
};

} // namespace Tarnwick::Engine
