/*
 * Checks what an installation keeps in its data folder from run to run: preferences, secrets, the
 * device id, and the notices given when something cannot be kept or opened. Most tests change a
 * value through the service that Use finds, restart the installation over the same temporary
 * folder, and read the value back. Some edit the files by hand in between, or open the folder with
 * a FilePreferences of their own to see what reached the disk. The lock that keeps a folder to one
 * holder is tested apart from the fixture.
 */
#include "platform/installation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/run_state.h"
#include "base/text.h"
#include "platform/data_folder_notices.h"
#include "platform/folder_lock.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using base::Use;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class InstallationTest : public testing::Test {
 protected:
  void Restart() {
    // No test saves by hand just before a restart, so whatever it expects back must be on disk by
    // the time the old installation is gone.
    installation.reset();
    installation.emplace(folder.path());
  }

  support::TempFolder folder;
  // Declared after the folder, so it is destroyed while the folder still exists.
  std::optional<Installation> installation{folder.path()};
};

TEST_F(InstallationTest, PreferencesOfEveryKindAndKeySurviveARestart) {
  // The length is given because the string holds a zero byte, where a plain literal would be cut
  // short. It serves as key and as value, with a space and a newline that could break a file of
  // lines.
  const std::string odd("a b\n%41\0\xff@host/x", 16);
  Use<Preferences>().SetInt("lives", -5);
  Use<Preferences>().SetFloat("timer", 46384.504f);
  Use<Preferences>().SetString(odd, odd);
  Use<Preferences>().SetString("", "");
  Use<Preferences>().SetInt("gone", 1);
  Use<Preferences>().DeleteKey("gone");
  Restart();

  const auto& preferences = Use<Preferences>();
  EXPECT_EQ(preferences.GetInt("lives"), -5);
  EXPECT_EQ(preferences.GetFloat("timer"), 46384.504f);
  EXPECT_EQ(preferences.GetString(odd), odd);
  EXPECT_EQ(preferences.GetString("", "missing"), "");
  EXPECT_FALSE(preferences.HasKey("gone"));
  // A key that holds an integer counts as missing when a string is asked for, so the default comes
  // back.
  EXPECT_EQ(preferences.GetString("lives", "another kind"), "another kind");
}

TEST_F(InstallationTest, AChangedPreferenceReachesTheDiskUnasked) {
  Use<Preferences>().SetInt("lives", 4);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!base::FileExists(folder / "preferences.txt") &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  // Read by a second object, so the value comes from the disk and not from the memory of the
  // first.
  EXPECT_EQ(FilePreferences(folder.path()).GetInt("lives"), 4);
}

// What is written ahead is the file that the matching save would write, and is moved into place.
TEST_F(InstallationTest, AWriteAheadChangesNothingAndServesTheSaveThatMatchesIt) {
  auto& preferences = Use<Preferences>();
  preferences.SetInt("lives", 4);
  preferences.Save();
  preferences.PrepareSave({{"lives", 6}, {"note", std::string("5,1,Solved")}});
  EXPECT_EQ(preferences.GetInt("lives"), 4);
  EXPECT_FALSE(preferences.HasKey("note"));
  EXPECT_EQ(FilePreferences(folder.path()).GetInt("lives"), 4);

  // Kept apart under a second name, so that the file cannot be made anew in its place.
  const std::string ahead = folder / "preferences.txt.tmp";
  ASSERT_EQ(link(ahead.c_str(), (ahead + ".seen").c_str()), 0);
  // The same two changes as were prepared, made in the other order.
  preferences.SetString("note", "5,1,Solved");
  preferences.SetInt("lives", 6);
  preferences.Save();
  struct stat seen {};
  struct stat saved {};
  ASSERT_EQ(stat((ahead + ".seen").c_str(), &seen), 0);
  ASSERT_EQ(stat((folder / "preferences.txt").c_str(), &saved), 0);
  // Equal inode numbers show that the file written ahead was renamed into place. The extra link
  // keeps that inode in use, so a new file could not be given the same number.
  EXPECT_EQ(seen.st_ino, saved.st_ino);
  const FilePreferences reread(folder.path());
  EXPECT_EQ(reread.GetInt("lives"), 6);
  EXPECT_EQ(reread.GetString("note"), "5,1,Solved");
}

TEST_F(InstallationTest, ADamagedPreferenceCostsOnlyItself) {
  // Good lines stand around a number that does not parse, a line of raw bytes, and 1e99, which is
  // beyond the largest float of about 3.4e38. The last line has no newline and must still be read.
  base::ReplaceFile(folder / "preferences.txt",
                    "int W 2\nint P x\n\x01\x02\nfloat f 1e99\nint lives 3");
  Restart();
  EXPECT_EQ(Use<Preferences>().GetInt("W"), 2);
  EXPECT_EQ(Use<Preferences>().GetInt("lives"), 3);
  EXPECT_FALSE(Use<Preferences>().HasKey("P"));
}

TEST_F(InstallationTest, SecretsAreSealedOwnerOnlyAndKeptOutOfTheLog) {
  Use<SecretStore>().Set("token", "opensesame");
  Use<SecretStore>().Set("cleared", "");
  Restart();
  EXPECT_EQ(Use<SecretStore>().Get("token"), "opensesame");
  EXPECT_EQ(Use<SecretStore>().Get("cleared"), "");
  // A missing secret gives no value at all, unlike one that was stored empty.
  EXPECT_EQ(Use<SecretStore>().Get("other"), std::nullopt);

  for (const char* name : {"secrets.txt", "secrets.key"}) {
    struct stat status {};
    ASSERT_EQ(stat((folder / name).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_THAT(*base::ReadFile(folder / name), Not(HasSubstr("opensesame")));
  }
  const support::LogWatch log;
  base::LogInfo("the token is {}", "opensesame");
  EXPECT_FALSE(log.Saw("opensesame"));
}

TEST_F(InstallationTest, ATamperedSecretIsRefusedAndTheDeviceKeepsItsId) {
  const std::string id = Use<Device>().Id();
  Use<SecretStore>().Set("token", "opensesame");
  const std::string path = folder / "secrets.txt";
  // Only the name changes and the sealed bytes stay as they were, so a sealed value must open
  // under its own name alone.
  base::ReplaceFile(path, base::ReplaceAll(*base::ReadFile(path), "token ", "taken "));
  Restart();
  EXPECT_EQ(Use<SecretStore>().Get("taken"), std::nullopt);
  EXPECT_EQ(Use<Device>().Id(), id);
}

// The right key, put back, opens them again.
TEST_F(InstallationTest, AReplacedKeyIsToldOfAndTheSecretsItCannotOpenAreKept) {
  Use<SecretStore>().Set("token", "opensesame");
  const std::string key_path = folder / "secrets.key";
  const std::string key = *base::ReadFile(key_path);
  // Random bytes of the same length, so the key is wrong in content and not in size.
  base::ReplaceFile(key_path, base::RandomBytes(key.size()));
  Restart();
  EXPECT_EQ(Use<SecretStore>().Get("token"), std::nullopt);
  EXPECT_THAT(TakeDataFolderNotices(), ElementsAre(DataFolderNotice::kSignInUnopened));
  // Sealed with the wrong key, to see that a new secret does not push out those that this key
  // cannot open.
  Use<SecretStore>().Set("another", "secret");

  base::ReplaceFile(key_path, key);
  Restart();
  EXPECT_EQ(Use<SecretStore>().Get("token"), "opensesame");
  EXPECT_THAT(TakeDataFolderNotices(), IsEmpty())
      << "What the wrong key sealed is kept in its turn.";
}

TEST_F(InstallationTest, TheDeviceIdIsItsOwnUnlessOverridden) {
  const std::string id = Use<Device>().Id();
  const support::TempFolder other;
  setenv("TAZUMO_DEVICE_ID", "second-player", 1);
  Restart();
  EXPECT_EQ(Use<Device>().Id(), "second-player");
  unsetenv("TAZUMO_DEVICE_ID");
  Restart();
  EXPECT_EQ(Use<Device>().Id(), id);

  // While this second installation lives, Use finds its Device, so the two ids compared come from
  // different folders.
  const Installation elsewhere(other.path());
  EXPECT_NE(Use<Device>().Id(), id);
}

TEST_F(InstallationTest, AnUnwritableFolderKeepsValuesForTheRunAndCatchesUpLater) {
  // A plain file stands where the parent folder should be, so the data folder cannot be made
  // whatever the user's rights.
  base::ReplaceFile(folder / "blocked", "");
  const Installation blocked(folder / "blocked/data");
  Use<Preferences>().SetInt("lives", 4);
  Use<Preferences>().Save();
  Use<SecretStore>().Set("token", "opensesame");
  EXPECT_EQ(Use<Preferences>().GetInt("lives"), 4);
  EXPECT_EQ(Use<SecretStore>().Get("token"), "opensesame");
  // Both the preferences and the secrets failed to be written, yet one notice is given.
  EXPECT_THAT(TakeDataFolderNotices(), ElementsAre(DataFolderNotice::kNotKept));

  std::remove((folder / "blocked").c_str());
  base::CreateFolders(folder / "blocked/data");
  // No value has changed since the save that failed, so this works only if a failed save does not
  // count as done.
  Use<Preferences>().Save();
  EXPECT_EQ(FilePreferences(folder / "blocked/data").GetInt("lives"), 4);
}

// In a folder that is there, as one that is full would.
TEST(DataFolder, EachPartThatCannotKeepWhatItHoldsSaysSo) {
  const std::pair<const char*, std::function<void()>> kCases[] = {
      {"preferences.txt.tmp",
       [] {
         Use<Preferences>().SetInt("lives", 4);
         Use<Preferences>().Save();
       }},
      {"secrets.txt.tmp", [] { Use<SecretStore>().Set("token", "opensesame"); }},
  };
  for (const auto& [blocked, save] : kCases) {
    const support::TempFolder folder;
    // A folder under the temporary file's name stops that file from being opened for writing,
    // while the rest of the data folder stays writable.
    base::CreateFolders(folder / blocked);
    base::ResetRunState();
    const Installation installation(folder.path());
    save();
    EXPECT_THAT(TakeDataFolderNotices(), ElementsAre(DataFolderNotice::kNotKept)) << blocked;
  }
}

TEST_F(InstallationTest, NumbersAreGroupedInThrees) {
  EXPECT_EQ(Use<Device>().FormatNumber(999), "999");
  // The sign is not counted as a digit; if it were, the result would be "-,100,000".
  EXPECT_EQ(Use<Device>().FormatNumber(-100000), "-100,000");
  EXPECT_EQ(Use<Device>().FormatNumber(1250000), "1,250,000");
}

TEST(FolderLock, KeepsASecondGameOutOfTheSameFolderOnly) {
  const support::TempFolder folder;
  const std::string data = folder.path() + "/not/yet/made";
  {
    const FolderLock first(data);
    // The trailing slash names the same folder, which must not pass for another one.
    EXPECT_THROW(FolderLock{data + "/"}, std::runtime_error);
    EXPECT_NO_THROW(FolderLock{data + "/another"});
  }
  EXPECT_NO_THROW(FolderLock{data});
  // Nothing can be made beneath a device file. A lock that cannot be taken for such a reason does
  // not throw, unlike one that is already held.
  EXPECT_NO_THROW(FolderLock{"/dev/null/unusable"});
}

}  // namespace
}  // namespace platform
