#include "persistence/SaveStore.h"

#include "base/Files.h"
#include "base/Json.h"

#include <fmt/format.h>

namespace Tarnwick::Persistence {
namespace {

namespace fs = std::filesystem;

/// Not the same as "cannot be seen": a folder that is shut for now may well hold the player's progress.
bool IsKnownToBeAbsent(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

bool HoldsJsonObject(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    return json && json->IsObject();
}

/// An earlier backup may be the only copy of real progress, so it is never replaced.
fs::path FreeBackupPath(const fs::path& path) {
    fs::path backup = fs::path(path).concat(".bak");
    for (int number = 2; Files::Exists(backup); ++number) {
        backup = fs::path(path).concat(fmt::format(".{}.bak", number));
    }
    return backup;
}

} // namespace

SaveStore::SaveStore(fs::path path, Access access)
    : _path(std::move(path)), _isWritable(access == Access::ReadWrite && !_path.empty()) {}

std::string SaveStore::Read() {
    Result<std::string> text = Files::Read(_path);
    const bool isSound = text && HoldsJsonObject(*text);
    _damagedFileIsInTheWay = !isSound && _isWritable && !TrySetAside();
    return isSound ? std::move(*text) : "";
}

void SaveStore::Write(std::string_view text) {
    if (!_isWritable) {
        return;
    }
    _damagedFileIsInTheWay = _damagedFileIsInTheWay && !TrySetAside();
    _hasUnsavedChanges = _damagedFileIsInTheWay || !Files::Replace(_path, text);
}

bool SaveStore::TrySetAside() const {
    if (IsKnownToBeAbsent(_path)) {
        return true;
    }
    std::error_code error;
    fs::rename(_path, FreeBackupPath(_path), error);
    return !error;
}

} // namespace Tarnwick::Persistence
