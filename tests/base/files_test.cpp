/*
 * Runs file replacement and appending against real files in temporary folders, while writes fail,
 * the writer is killed or a preparation goes unused. PrepareReplacement writes content ahead,
 * ReplaceFile puts that or fresh bytes in place, and ReadFile shows the result.
 * WaitForFilesToReachTheDisk comes before each fork and before checks that need the work on other
 * threads done.
 */
#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/temp_folder.h"

namespace base {
namespace {

using namespace std::string_view_literals;

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldContent) {
  const support::TempFolder folder;
  ReplaceFile(folder / "save", "old");

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit drops, to 4 bytes, which the 14 bytes of the new text exceed; the
  // unchanged hard limit lets the test raise it again.
  const rlimit tiny{4, before.rlim_max};
  // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, the write
  // fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(ReplaceFile(folder / "save", "new and longer"), std::system_error);
  PrepareReplacement(folder / "save", "new and longer");  // Runs out of room too, silently.
  // The failed preparation must not pass for a finished one, though the bytes are the same.
  EXPECT_THROW(ReplaceFile(folder / "save", "new and longer"), std::system_error);
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(ReadFile(folder / "save"), "old");
  EXPECT_FALSE(FileExists(folder / "save.tmp"));
}

// The sync to the disk comes later, on another thread; a kill the moment a write returns must
// still find it whole.
TEST(Files, WhatAWriteReturnedFromOutlivesAKill) {
  const support::TempFolder folder;
  ReplaceFile(folder / "replaced", "old");
  ReplaceFile(folder / "prepared", "old");
  ReplaceFile(folder / "appended", "old");
  const struct {
    std::function<void()> write;
    std::string file;
    std::string expected;
  } cases[] = {
      {[&] { ReplaceFile(folder / "new", "new"); }, "new", "new"},
      {[&] { ReplaceFile(folder / "replaced", "new"); }, "replaced", "new"},
      {[&] {
         PrepareReplacement(folder / "prepared", "new");
         ReplaceFile(folder / "prepared", "new");
       },
       "prepared", "new"},
      {[&] { AppendToFile(folder / "appended", " and new"); }, "appended", "old and new"},
  };
  for (const auto& [write, file, expected] : cases) {
    WaitForFilesToReachTheDisk();  // So that no thread runs as it forks.
    const pid_t child = fork();
    if (child == 0) {
      write();
      // SIGKILL cannot be caught, so no destructor, exit handler or other thread of the child can
      // finish the write.
      raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadFile(folder / file), expected) << file;
    EXPECT_FALSE(FileExists(folder / (file + ".tmp")));
  }
}

// What was written ahead is used only by a replacement that writes the very same, and changes
// nothing until then.
TEST(Files, APreparedReplacementIsOnlyUsedForTheSameBytes) {
  const support::TempFolder folder;
  const struct {
    std::string_view replaced_with;  // Nothing for no replacement.
    // Unset skips the replacement, an empty text does not: the third case leaves an empty file,
    // the last leaves "old".
    std::optional<FileAccess> access;
    std::string expected;
  } cases[] = {
      {"new", FileAccess::kOrdinary, "new"},
      {"other", FileAccess::kOrdinary, "other"},
      {"", FileAccess::kOrdinary, ""},
      {"new", FileAccess::kOwnerOnly, "new"},
      {"", std::nullopt, "old"},
  };
  for (const auto& [replaced_with, access, expected] : cases) {
    const std::string file = folder / "save";
    // The cases share one file, so this must also give the group its read permission back after
    // the owner-only case.
    ReplaceFile(file, "old");
    PrepareReplacement(file, "new");
    EXPECT_EQ(ReadFile(file), "old");
    if (access) ReplaceFile(file, replaced_with, *access);
    WaitForFilesToReachTheDisk();
    EXPECT_EQ(ReadFile(file), expected) << replaced_with;
    EXPECT_FALSE(FileExists(file + ".tmp")) << replaced_with;
    const bool owner_only = access == FileAccess::kOwnerOnly;
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::group_read,
              owner_only ? std::filesystem::perms::none : std::filesystem::perms::group_read);
  }

  // A second preparation takes the first one's place.
  const std::string file = folder / "twice";
  PrepareReplacement(file, "first");
  PrepareReplacement(file, "second");
  ReplaceFile(file, "first");
  EXPECT_EQ(ReadFile(file), "first");
}

TEST(Files, ANameThatCouldLeaveItsFolderIsNotPlain) {
  EXPECT_TRUE(IsPlainFileName("W-0P-12..jpg"));
  // The sv suffix keeps the full length; as a C string the last name would end at its null and be
  // the plain "a".
  for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "a\\b"sv, "a\0b"sv}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace base
