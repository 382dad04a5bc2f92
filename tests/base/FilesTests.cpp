/*
 * Checks that replacing a file either succeeds or leaves the old content in place, and that
 * reading a folder or an absent path fails. A lowered size limit for the process stands in for a
 * full disk.
 */
#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace Tarnwick {
namespace {

/// Lets no file grow past a few bytes, as a full disk would.
Result<> ReplaceOnAFullDisk(const std::filesystem::path& path, std::string_view bytes) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 8 bytes; keeping the hard one lets the guard raise it again.
    const rlimit tiny{8, usual.rlim_max};
    // Without this, a write past the limit would end the process by signal instead of returning an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const ScopeGuard restore([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    return Files::Replace(path, bytes);
}

TEST(Files, AFailedReplacementLeavesTheOldFileWholeAndNothingElse) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "new" / "save.json";
    ASSERT_TRUE(Files::Replace(path, "first"));
    ASSERT_TRUE(Files::Replace(path, "second"));

    EXPECT_FALSE(ReplaceOnAFullDisk(path, "a third that does not fit"));
    EXPECT_EQ(*Files::Read(path), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(Files, ReadingWhatIsNoFileFails) {
    const Testing::TemporaryFolder folder;
    EXPECT_FALSE(Files::Read(folder.Path()));
    EXPECT_FALSE(Files::Read(folder.Path() / "absent"));
}

} // namespace
} // namespace Tarnwick
