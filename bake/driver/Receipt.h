#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Tarnwick::Bake {

/// What one recipe read and wrote when it last ran, with each file's size and time. The recipe's own compiled code
/// counts among what it read.
class Receipt {
public:
    using Paths = std::set<std::filesystem::path>;

    /// Stamps the files as they are now.
    Receipt(const Paths& inputs, const Paths& outputs);
    /// A missing or damaged file gives a receipt that is not current.
    static Receipt Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    /// Whether every file is still as it was stamped.
    bool IsCurrent() const;
    /// Deletes what the recipe wrote then and does not write any more.
    void RemoveOutputsExcept(const Paths& kept) const;

private:
    struct Entry {
        std::string Role;
        std::string Stamp;
        std::string Path;
    };

    std::vector<Entry> _entries;
};

} // namespace Tarnwick::Bake
