/*
 * Exercises a file store against full disks, damaged content and names it cannot back up. A write
 * either replaces the file whole or leaves the old one and reports unsaved changes. A read that
 * finds something unusable returns an empty string and moves it to a backup name, so the next
 * write cannot destroy it. The tests look at the folder itself, not just at what the store
 * reports.
 */
#include "persistence/SaveStore.h"

#include "base/Files.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace Tarnwick::Persistence {
namespace {

namespace fs = std::filesystem;

class SaveStoreTest : public testing::Test {
protected:
    // The file must exist, since the result is dereferenced unchecked.
    std::string Contents(std::string_view name) const { return *Files::Read(Folder.Path() / name); }
    std::ptrdiff_t FileCount() const { return std::distance(fs::directory_iterator(Folder.Path()), {}); }

    Testing::TemporaryFolder Folder;
    SaveStore Store{Folder.Path() / "save.json"};
};

TEST_F(SaveStoreTest, AFullDiskLeavesTheOldFileWhole) {
    Store.Write(R"({"a":1})");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit fourBytes{.rlim_cur = 4, .rlim_max = limit.rlim_max};
    // Going past the size limit raises SIGXFSZ, which would end the test process by default.
    // Ignored, it lets the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    Store.Write(R"({"a":2})");
    // The limit holds for the whole process, so it is restored before any check can write output
    // to a file.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(Store.HasUnsavedChanges());
    EXPECT_EQ(Contents("save.json"), R"({"a":1})");
    // A single file means that the failed write left no partial one behind.
    EXPECT_EQ(FileCount(), 1);

    Store.Write(R"({"a":3})");
    EXPECT_FALSE(Store.HasUnsavedChanges());
    EXPECT_EQ(Store.Read(), R"({"a":3})");
}

TEST_F(SaveStoreTest, DamagedFilesAreSetAsideAndNoBackupIsLost) {
    // The second damaged file finds save.json.bak taken and goes to save.json.2.bak, so the first
    // backup survives.
    for (const std::string_view damaged : {R"({"TotalKills": 90)", "[1]"}) {
        ASSERT_TRUE(Files::Write(Store.Path(), damaged));
        EXPECT_EQ(Store.Read(), "");
        Store.Write("{}");
    }
    EXPECT_EQ(Contents("save.json"), "{}");
    EXPECT_EQ(Contents("save.json.bak"), R"({"TotalKills": 90)");
    EXPECT_EQ(Contents("save.json.2.bak"), "[1]");
}

TEST_F(SaveStoreTest, WhatCannotBeReadIsSetAsideToo) {
    // Writing below the store's path turns save.json into a folder, which is moved aside with its
    // content.
    ASSERT_TRUE(Files::Write(Store.Path() / "inside", "kept"));
    EXPECT_EQ(Store.Read(), "");
    EXPECT_EQ(Contents("save.json.bak/inside"), "kept");
}

TEST_F(SaveStoreTest, AFileThatCannotBeSetAsideIsNotOverwritten) {
    // A name this long leaves no room for the ending.
    const std::string name(253, 'x');
    // Most file systems allow 255 bytes in a name; 253 plus the four of .bak makes 257.
    SaveStore store(Folder.Path() / name);
    ASSERT_TRUE(Files::Write(store.Path(), "damaged"));
    EXPECT_EQ(store.Read(), "");
    store.Write("{}");
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(Contents(name), "damaged");
}

TEST_F(SaveStoreTest, ReadingNothingAndAReadOnlyStoreTouchNothing) {
    EXPECT_EQ(Store.Read(), "");
    EXPECT_EQ(FileCount(), 0);

    ASSERT_TRUE(Files::Write(Store.Path(), "damaged"));
    SaveStore readOnly(Store.Path(), SaveStore::Access::ReadOnly);
    EXPECT_EQ(readOnly.Read(), "");
    readOnly.Write("{}");
    EXPECT_EQ(Contents("save.json"), "damaged");
    EXPECT_EQ(FileCount(), 1);
}

} // namespace
} // namespace Tarnwick::Persistence
