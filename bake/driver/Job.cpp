/*
 * Carries out a recipe's reads and writes and records them for its receipt. Paths pass through
 * Input or Output, which note them under a lock because a recipe may work on several threads; the
 * other calls build on these two. Failures are thrown, and the driver reports them.
 */
#include "bake/driver/Job.h"

#include "bake/driver/Image.h"
#include "bake/driver/Workers.h"
#include "base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Bake {

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& path, std::string_view bytes) {
    if (const Result<> written = Files::Write(path, bytes); !written) {
        throw std::runtime_error(written.Reason());
    }
}

} // namespace

fs::path Job::Input(const fs::path& path) {
    // Joining with an absolute path drops the content folder, which is how BakedInput can pass an
    // asset through here.
    fs::path full = _folders.Content / path;
    if (!fs::exists(full)) {
        throw std::runtime_error(fmt::format("{} does not exist", full.string()));
    }
    const std::scoped_lock lock(_mutex);
    _inputs.insert(full);
    return full;
}

std::string Job::Read(const fs::path& path) {
    const Result<std::string> bytes = Files::Read(Input(path));
    if (!bytes) {
        throw std::runtime_error(bytes.Reason());
    }
    return *bytes;
}

std::vector<fs::path> Job::List(const fs::path& folder) {
    std::vector<fs::path> files;
    // Only the folder itself is noted as an input. A recipe that depends on what the files hold
    // must also pass them to Input or Read.
    for (const fs::directory_entry& entry : fs::directory_iterator(Input(folder))) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes each bake go through the files alike.
    std::ranges::sort(files);
    return files;
}

fs::path Job::BakedInput(std::string_view assetPath) {
    return Input(fs::absolute(_folders.Assets / assetPath));
}

void Job::Write(std::string_view assetPath, std::string_view bytes) {
    WriteBytes(Output(assetPath), bytes);
}

void Job::WritePng(std::string_view assetPath, const Image& image) {
    Write(assetPath, image.EncodePng());
}

fs::path Job::Output(std::string_view assetPath) {
    fs::path full = _folders.Assets / assetPath;
    fs::create_directories(full.parent_path());
    const std::scoped_lock lock(_mutex);
    // Catches two parts of one recipe claiming the same asset, before the second overwrites the
    // first.
    if (!_outputs.insert(full).second) {
        throw std::runtime_error(fmt::format("{} is written twice", assetPath));
    }
    return full;
}

void Job::WriteSheet(std::string_view name, const Image& image) {
    // Sheets are not noted as outputs, so receipts don't track them. value() throws if none were
    // asked for.
    WriteBytes(_folders.Sheets.value() / fmt::format("{}.png", name), image.EncodePng());
}

void Job::ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    _workers.ParallelFor(count, work);
}

void Job::Remark(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    // The separator comes first because the driver puts the time before it: "1.2 s; 340 plants".
    _remarks += fmt::format("; {}", text);
}

} // namespace Tarnwick::Bake
