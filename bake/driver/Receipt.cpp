/*
 * Keeps one text line for each file a recipe read or wrote, and later stamps the files again to
 * see whether they changed. The constructor takes the stamps, Save and Load carry them through a
 * file, and the two queries compare them with the disk. A stamp must stay free of spaces, because
 * Load splits on them.
 */
#include "bake/driver/Receipt.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iomanip>

namespace Tarnwick::Bake {

namespace fs = std::filesystem;

namespace {

constexpr const char* InputRole = "read";
constexpr const char* OutputRole = "wrote";
constexpr const char* LastLine = "end";

// A missing file gets a stamp of its own, so one recorded as missing counts as unchanged until it
// appears.
std::string StampOf(const fs::path& path) {
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) {
        return "missing";
    }
    return fmt::format("{}@{}", fs::is_directory(path) ? 0 : fs::file_size(path), time.time_since_epoch().count());
}

} // namespace

Receipt::Receipt(const Paths& inputs, const Paths& outputs) {
    for (const fs::path& path : inputs) {
        _entries.push_back({InputRole, StampOf(path), path.string()});
    }
    for (const fs::path& path : outputs) {
        _entries.push_back({OutputRole, StampOf(path), path.string()});
    }
}

Receipt Receipt::Load(const fs::path& file) {
    Receipt receipt({}, {});
    std::ifstream lines(file);
    Entry entry;
    // At the closing "end" the role is read and the stamp then fails, so Role still holds "end". A
    // file cut short leaves another role there.
    while (lines >> entry.Role >> entry.Stamp >> std::quoted(entry.Path)) {
        receipt._entries.push_back(entry);
    }
    return entry.Role == LastLine ? receipt : Receipt({}, {});
}

void Receipt::Save(const fs::path& file) const {
    std::ofstream lines(file);
    for (const Entry& entry : _entries) {
        lines << entry.Role << ' ' << entry.Stamp << ' ' << std::quoted(entry.Path) << '\n';
    }
    lines << LastLine << '\n';
}

bool Receipt::IsCurrent() const {
    // The empty check matters: all_of is true of nothing, and Load reports failure as an empty
    // receipt.
    return !_entries.empty() &&
           std::ranges::all_of(_entries, [](const Entry& entry) { return StampOf(entry.Path) == entry.Stamp; });
}

void Receipt::RemoveOutputsExcept(const Paths& kept) const {
    for (const Entry& entry : _entries) {
        // A file that has changed since belongs to someone else now: another recipe, or an artist.
        if (entry.Role == OutputRole && !kept.contains(entry.Path) && StampOf(entry.Path) == entry.Stamp) {
            fs::remove(entry.Path);
        }
    }
}

} // namespace Tarnwick::Bake
