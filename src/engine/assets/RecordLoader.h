#pragma once

#include "base/Record.h"
#include "engine/assets/AssetStore.h"

namespace Tarnwick::Engine {

/// Lets `assets.Load<T>` read a plain record from a JSON file.
template <Record T>
void AddRecordLoader(AssetStore& assets) {
    assets.AddLoader<T>(".json", [](const AssetFile& file) {
        auto record = std::make_shared<T>();
        FromJson(file.ParseJson(), *record);
        return record;
    });
}

} // namespace Tarnwick::Engine
