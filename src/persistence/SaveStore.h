#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick::Persistence {

/// Guards one JSON save file: a write never leaves half a file, and never destroys one that could not be understood.
/// Failures are silent, since the game plays on with the record in memory.
class SaveStore {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// With an empty path there is no file.
    explicit SaveStore(std::filesystem::path path, Access access = Access::ReadWrite);

    const std::filesystem::path& Path() const { return _path; }

    /// The file's text, or "" when it is missing or damaged. A damaged file is moved to a name ending in ".bak".
    std::string Read();
    void Write(std::string_view text);

    /// From a failed write until the next good one, the record in memory is newer than the file: do not reload it.
    bool HasUnsavedChanges() const { return _hasUnsavedChanges; }

private:
    bool TrySetAside() const;

    std::filesystem::path _path;
    bool _isWritable;
    bool _hasUnsavedChanges = false;
    bool _damagedFileIsInTheWay = false;
};

} // namespace Tarnwick::Persistence
