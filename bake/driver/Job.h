#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Bake {

class Image;
class Workers;

struct Folders {
    /// The repository's content/ folder.
    std::filesystem::path Content;
    /// Where the game's assets go.
    std::filesystem::path Assets;
    /// Where pictures for judging the art go, when they are asked for.
    std::optional<std::filesystem::path> Sheets;
};

/// A recipe's only way to the disk. It notes what is read and written, which is how the next bake knows what to skip.
/// Every member may be called from several threads, and throws on failure; so may the recipe.
class Job {
public:
    Job(const Folders& folders, Workers& workers) : _folders(folders), _workers(workers) {}

    /// A file under content/, or one given by its absolute path. The recipe runs again when it changes.
    std::filesystem::path Input(const std::filesystem::path& path);
    std::string Read(const std::filesystem::path& path);
    /// The files of a folder under content/, sorted. The recipe runs again when one comes or goes.
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
    /// An asset written by a kind that bakes before this one.
    std::filesystem::path BakedInput(std::string_view assetPath);

    /// Asset paths carry their ending: "Props/BlastCone.glb".
    void Write(std::string_view assetPath, std::string_view bytes);
    void WritePng(std::string_view assetPath, const Image& image);
    /// Claims an asset and returns where to put it, for libraries that write files themselves.
    std::filesystem::path Output(std::string_view assetPath);

    bool WantsSheets() const { return _folders.Sheets.has_value(); }
    /// Saves `name`.png among the contact sheets. Only when they are wanted.
    void WriteSheet(std::string_view name, const Image& image);

    /// Calls `work` once for each index, on as many threads as the bake has to spare. May be nested.
    void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

    /// Adds a few words to the recipe's line in the progress report.
    void Remark(std::string_view text);

    const std::set<std::filesystem::path>& Inputs() const { return _inputs; }
    const std::set<std::filesystem::path>& Outputs() const { return _outputs; }
    const std::string& Remarks() const { return _remarks; }

private:
    const Folders& _folders;
    Workers& _workers;
    std::mutex _mutex;
    std::set<std::filesystem::path> _inputs;
    std::set<std::filesystem::path> _outputs;
    std::string _remarks;
};

} // namespace Tarnwick::Bake
