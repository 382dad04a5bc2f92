/*
 * Finds, reads, shares and forgets assets, with one shelf for each type. `Load` answers from the
 * shelf's entries if it can; otherwise it reads the file of the first loader that has one, and
 * keeps the answer even when it is null. Loaders may call back into the store, so entries can be
 * added while a read is under way. `BeginFrame` does the deferred work: unloading first, then one
 * queued request.
 */
#include "engine/assets/AssetStore.h"

#include "base/Files.h"
#include "base/Log.h"

#include <algorithm>

namespace Tarnwick::Engine {
namespace {

/// Paths also come from data files, and must not lead out of the asset folder.
bool StaysInside(std::string_view path) {
    // Compares whole parts, so "a/../b" is refused while "a..b" passes. Backslashes and colons are
    // refused because Windows reads them as separators and drive letters.
    const auto parts = Text::Split(path, '/');
    return !path.starts_with('/') && path.find_first_of("\\:") == std::string_view::npos &&
           std::ranges::find(parts, "..") == parts.end();
}

} // namespace

int AssetStore::LoadedCount() const {
    std::size_t count = 0;
    for (const auto& [type, shelf] : _shelves) {
        count += shelf.Entries.size();
    }
    return static_cast<int>(count);
}

void AssetStore::BeginFrame() {
    if (std::exchange(_unloadRequested, false)) {
        UnloadUnused();
    }
    if (!_requests.empty()) {
        // Taken off the queue before `Done` is raised, because a callback may call `LoadAsync` and
        // change the queue.
        Request request = std::move(_requests.front());
        _requests.pop_front();
        request.Done.Raise(Load(request.Type, request.Path));
    }
}

void AssetStore::AddLoader(std::type_index type, std::string ending, LoadFunction load) {
    std::vector<Loader>& loaders = _shelves[type].Loaders;
    if (const auto known = std::ranges::find(loaders, ending, &Loader::Ending); known != loaders.end()) {
        // Replaced in place, so the ending keeps its turn in the order of trying.
        known->Load = std::move(load);
    } else {
        loaders.push_back({std::move(ending), std::move(load)});
    }
}

AssetStore::Asset AssetStore::Load(std::type_index type, std::string_view path) {
    Shelf& shelf = _shelves[type];
    if (const auto known = shelf.Entries.find(path); known != shelf.Entries.end()) {
        return known->second.Value;
    }
    // Entered before it is read, so a file that refers to itself finds nothing instead of loading for ever.
    Entry& entry = shelf.Entries[std::string(path)];
    // Nested loads may add to this same shelf while `Read` runs, so `entry` relies on the map
    // keeping its elements in place.
    if (const Loader* loader = FindLoader(shelf, path)) {
        entry.Value = Read(*loader, path);
    }
    // A repeated request for one type returns above, but another type may have noted the same path
    // already.
    if (!entry.Value && std::ranges::find(_missingPaths, path) == _missingPaths.end()) {
        _missingPaths.emplace_back(path);
    }
    return entry.Value;
}

// A path that failed before does not count as loaded: it is queued like a new one, and `done`
// later receives the remembered null.
Connection AssetStore::LoadAsync(std::type_index type, std::string_view path, std::function<void(const Asset&)> done) {
    if (IsLoaded(type, path)) {
        done(Load(type, path));
        return {};
    }
    _requests.push_back({.Type = type, .Path = std::string(path)});
    return _requests.back().Done.Connect(std::move(done));
}

void AssetStore::Put(std::type_index type, std::string path, Asset asset) {
    // Overwrites whatever the path had, a remembered failure included. Those who hold the old
    // asset keep it.
    _shelves[type].Entries[std::move(path)] = {.Value = std::move(asset), .Pinned = true};
}

// Only looks for a file, so it neither loads anything nor notes the path as missing.
bool AssetStore::Exists(std::type_index type, std::string_view path) const {
    const Shelf* shelf = FindShelf(type);
    return shelf != nullptr && (IsLoaded(type, path) || FindLoader(*shelf, path) != nullptr);
}

bool AssetStore::IsLoaded(std::type_index type, std::string_view path) const {
    const Shelf* shelf = FindShelf(type);
    if (shelf == nullptr) {
        return false;
    }
    const auto entry = shelf->Entries.find(path);
    // An entry alone is not enough: its value is null after a failed load, and also while it is
    // being read.
    return entry != shelf->Entries.end() && entry->second.Value != nullptr;
}

std::vector<std::string> AssetStore::List(std::type_index type, std::string_view folder) const {
    const Shelf* shelf = FindShelf(type);
    if (shelf == nullptr || !StaysInside(folder)) {
        return {};
    }
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string> paths;
    std::error_code noSuchFolder;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and pinned assets are still listed.
    for (const auto& file : std::filesystem::directory_iterator(_folder / folder, noSuchFolder)) {
        if (std::ranges::count(shelf->Loaders, file.path().extension().string(), &Loader::Ending) > 0) {
            paths.push_back(prefix + file.path().stem().string());
        }
    }
    for (const auto& [path, entry] : shelf->Entries) {
        // Only direct children count: for "UI", "UI/A" is listed and "UI/Sub/A" is not.
        if (entry.Pinned && path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
            paths.push_back(path);
        }
    }
    // `unique` removes only neighbours, so sorting must come first. Duplicates arise when one name
    // has files with two endings, or a file and a pinned asset.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

const AssetStore::Shelf* AssetStore::FindShelf(std::type_index type) const {
    const auto shelf = _shelves.find(type);
    return shelf != _shelves.end() ? &shelf->second : nullptr;
}

const AssetStore::Loader* AssetStore::FindLoader(const Shelf& shelf, std::string_view path) const {
    if (!StaysInside(path)) {
        return nullptr;
    }
    // The first ending with a file wins. If that file turns out to be damaged, later endings are
    // not tried.
    const auto loader = std::ranges::find_if(
        shelf.Loaders, [&](const Loader& it) { return Files::Exists(_folder / (std::string(path) + it.Ending)); });
    return loader != shelf.Loaders.end() ? &*loader : nullptr;
}

AssetStore::Asset AssetStore::Read(const Loader& loader, std::string_view path) {
    const std::string name = std::string(path) + loader.Ending;
    try {
        Result<std::string> bytes = Files::Read(_folder / name);
        if (!bytes) {
            throw AssetError(bytes.Reason());
        }
        return loader.Load({.Store = *this, .Path = path, .Location = _folder / name, .Bytes = std::move(*bytes)});
    } catch (const std::exception& error) {
        Log::Warning("[AssetStore] Cannot use {}: {}", name, error.what());
        return nullptr;
    }
}

void AssetStore::UnloadUnused() {
    // A count of 1 is the store's own reference. Failed loads hold null, whose count is 0, so they
    // stay remembered.
    const auto unused = [](const auto& item) { return !item.second.Pinned && item.second.Value.use_count() == 1; };
    // Dropping a template may leave its model unused, and that its materials.
    for (std::size_t dropped = 1; dropped > 0;) {
        // Shelves are visited in no set order, so an asset freed late in a pass may release one on
        // a shelf already visited. Passes repeat until one drops nothing; the initial 1 only
        // starts the loop.
        dropped = 0;
        for (auto& [type, shelf] : _shelves) {
            dropped += std::erase_if(shelf.Entries, unused);
        }
    }
}

} // namespace Tarnwick::Engine
