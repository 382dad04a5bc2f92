/*
 * Reads and writes whole files, and reports failures as results with the system's message. Plain
 * writes and replacements share one writer and differ in how far they flush and whether they go
 * through a temporary file.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace Tarnwick::Files {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

enum class Flush { ToSystem, ToDisk };

// Call this straight after the failing step, before another call overwrites `errno`.
Failure LastError() {
    return {std::generic_category().message(errno)};
}

Result<> WriteAndFlush(const fs::path& path, std::string_view bytes, Flush flush) {
    // If the folders cannot be made, opening the file says why.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    const File file(std::fopen(path.c_str(), "wb"));
    // The chain stops at the first failure, which keeps its `errno`. fflush comes before fsync
    // because fsync covers only what has left the stream's own buffer.
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
                         std::fflush(file.get()) == 0 && (flush == Flush::ToSystem || fsync(fileno(file.get())) == 0);
    return written ? Result<>() : LastError();
}

/// Makes a rename inside the folder durable.
void FlushFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Result<std::string> Read(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return Failure{error.message()};
    }
    // 1 GiB, checked before the buffer is allocated.
    constexpr std::uintmax_t LargestFile = 1U << 30U;
    if (size > LargestFile) {
        return Failure{"File too large"};
    }
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return LastError();
    }
    std::string bytes(size, '\0');
    // Trims the buffer to what was read, in case the file shrank after it was measured.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get()) != 0) {
        return LastError();
    }
    return bytes;
}

Result<> Write(const fs::path& path, std::string_view bytes) {
    return WriteAndFlush(path, bytes, Flush::ToSystem);
}

Result<> Replace(const fs::path& path, std::string_view bytes) {
    // Named for this process, so that two running games never write into one temporary file.
    const fs::path temporary = fs::path(path).concat("." + std::to_string(getpid()) + ".tmp");
    // The bytes must be on disk before the rename, or a power cut could leave the new name on
    // incomplete data. The temporary sits beside the target, since a rename cannot cross file
    // systems.
    Result<> result = WriteAndFlush(temporary, bytes, Flush::ToDisk);
    std::error_code error;
    if (result) {
        fs::rename(temporary, path, error);
        if (!error) {
            FlushFolder(path.parent_path());
            return {};
        }
        result = Failure{error.message()};
    }
    // `result` already holds its message, so `error` can be reused and a failed removal does not
    // hide the first cause.
    fs::remove(temporary, error);
    return result;
}

} // namespace Tarnwick::Files
