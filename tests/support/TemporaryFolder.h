/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it when the
 * object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Tarnwick::Testing {

/// A fresh, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X's in place, so the final name can be read from this string
        // only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make " + pattern);
        }
        _path = pattern;
    }
    ~TemporaryFolder() {
        // Passing an error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    // Two owners of one path would each delete it, the first while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Tarnwick::Testing
