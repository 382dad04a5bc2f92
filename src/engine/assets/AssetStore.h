#pragma once

#include "base/Signal.h"
#include "base/Text.h"
#include "engine/assets/AssetFile.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace Tarnwick::Engine {

/// Loads assets by type and resource path (the file's path without its ending), and shares them: asking twice gives
/// the same object, so clone one before changing it. An asset stays valid for as long as anyone holds it.
class AssetStore {
public:
    explicit AssetStore(std::filesystem::path folder) : _folder(std::move(folder)) {}
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

    /// Teaches the store to make a `T` of files that end in `ending` (".json"). For a damaged file the loader throws
    /// `AssetError`. A type's endings are tried in the order they were added; adding one again replaces its loader.
    template <class T>
    void AddLoader(std::string ending, std::function<std::shared_ptr<T>(const AssetFile&)> loader) {
        AddLoader(typeid(T), std::move(ending), [load = std::move(loader)](const AssetFile& file) -> Asset {
            return std::const_pointer_cast<std::remove_const_t<T>>(load(file));
        });
    }

    /// Null when the file is missing or damaged. That answer is kept too, and the path noted in `MissingPaths`.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path));
    }

    /// For an asset that the game is complete without: absent, it gives null and is not noted.
    template <class T>
    std::shared_ptr<T> LoadOptional(std::string_view path) {
        return Exists<T>(path) ? Load<T>(path) : nullptr;
    }

    /// Loads at the start of a later frame, one request a frame, and then calls `done` if the connection still lives.
    /// For what is loaded already it calls `done` before it returns.
    template <class T>
    Connection LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> done) {
        return LoadAsync(typeid(T), path,
                         [call = std::move(done)](const Asset& asset) { call(std::static_pointer_cast<T>(asset)); });
    }

    /// Makes an asset that was built in code answer to `path`. It is never unloaded.
    template <class T>
    void Put(std::string path, std::shared_ptr<T> asset) {
        Put(typeid(T), std::move(path), std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset)));
    }

    template <class T>
    bool Exists(std::string_view path) const {
        return Exists(typeid(T), path);
    }
    template <class T>
    bool IsLoaded(std::string_view path) const {
        return IsLoaded(typeid(T), path);
    }
    /// The resource paths of the `T`s directly in `folder`, in byte order.
    template <class T>
    std::vector<std::string> List(std::string_view folder) const {
        return List(typeid(T), folder);
    }

    /// At the start of the next frame, forgets every asset that only the store still holds.
    void RequestUnloadUnused() { _unloadRequested = true; }
    bool IsUnloading() const { return _unloadRequested; }

    int LoadedCount() const;
    /// What was asked for and could not be had, each path once.
    const std::vector<std::string>& MissingPaths() const { return _missingPaths; }

    /// For the frame loop: serves the requests for loading and unloading.
    void BeginFrame();

private:
    using Asset = std::shared_ptr<void>;
    using LoadFunction = std::function<Asset(const AssetFile&)>;

    struct Loader {
        std::string Ending;
        LoadFunction Load;
    };
    struct Entry {
        Asset Value;
        bool Pinned = false;
    };
    /// Everything about one type of asset.
    struct Shelf {
        std::vector<Loader> Loaders;
        Text::Map<Entry> Entries;
    };
    struct Request {
        std::type_index Type;
        std::string Path;
        Signal<const Asset&> Done = {};
    };

    void AddLoader(std::type_index type, std::string ending, LoadFunction load);
    Asset Load(std::type_index type, std::string_view path);
    Connection LoadAsync(std::type_index type, std::string_view path, std::function<void(const Asset&)> done);
    void Put(std::type_index type, std::string path, Asset asset);
    bool Exists(std::type_index type, std::string_view path) const;
    bool IsLoaded(std::type_index type, std::string_view path) const;
    std::vector<std::string> List(std::type_index type, std::string_view folder) const;

    const Shelf* FindShelf(std::type_index type) const;
    const Loader* FindLoader(const Shelf& shelf, std::string_view path) const;
    Asset Read(const Loader& loader, std::string_view path);
    void UnloadUnused();

    std::filesystem::path _folder;
    std::unordered_map<std::type_index, Shelf> _shelves;
    std::deque<Request> _requests;
    std::vector<std::string> _missingPaths;
    bool _unloadRequested = false;
};

} // namespace Tarnwick::Engine
