#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temp_folder.h"

namespace base {
namespace {

using namespace std::string_view_literals;

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldContent) {
  const support::TempFolder folder;
  ReplaceFile(folder / "save", "old");

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit tiny{4, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(ReplaceFile(folder / "save", "new and longer"), std::system_error);
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(ReadFile(folder / "save"), "old");
  EXPECT_FALSE(FileExists(folder / "save.tmp"));
}

TEST(Files, ANameThatCouldLeaveItsFolderIsNotPlain) {
  EXPECT_TRUE(IsPlainFileName("W-0P-12..jpg"));
  for (const auto name : {""sv, "."sv, ".."sv, "../x"sv, "a\\b"sv, "a\0b"sv}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

}  // namespace
}  // namespace base
