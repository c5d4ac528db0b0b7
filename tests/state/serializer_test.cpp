/*
 * Checks how level sets and the signed-in user are written to disk and read back in .NET's binary
 * serialization format. The helpers at the top build single records by hand, and SetFile joins
 * them into a whole file with a count, capacity and elements of the test's choice. RecordFiles
 * then sends bytes through Serializer by way of one file: Parse overwrites it and loads it, Print
 * saves a record to it and returns the bytes. What the last call left in that file stays there,
 * and some tests load it again.
 */
#include "state/files/serializer.h"

#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "base/text.h"
#include "state/app_settings.h"
#include "state/state_test.h"

namespace state {
namespace {

using testing::FieldsAre;

// Files put together by hand, from the format's own description and not by our writer.
std::string Int(int value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
std::string Byte(int value) { return {static_cast<char>(value)}; }
// One length byte is enough only up to 127 bytes, since the format keeps seven bits of length in
// each byte. The longest text passed here, kList, has 116.
std::string Name(const std::string& text) { return Byte(text.size()) + text; }
std::string Text(int id, const std::string& text) { return Byte(6) + Int(id) + Name(text); }
std::string Reference(int id) { return Byte(9) + Int(id); }
std::string Nulls(int count) { return Byte(14) + Int(count); }

const std::string kNull = Byte(10);
const std::string kLibrary = "Tazumo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kList = "System.Collections.Generic.List`1[[SerializedPuzzle, " + kLibrary + "]]";

// The header names object 1 as the root, and the library gets id 2. The records passed in must
// therefore use id 1 for their main object and refer to library 2.
std::string Message(const std::string& records) {
  return Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0) + Byte(12) + Int(2) + Name(kLibrary) +
         records + Byte(11);
}

// Ends before the values of the four members, so the caller has to append two texts and two
// numbers. Whatever record follows instead is read as the value of Question.
std::string LevelClass(int id) {
  return Byte(5) + Int(id) + Name("SerializedPuzzle") + Int(4) + Name("Question") +
         Name("Solution") + Name("World") + Name("Level") + Byte(1) + Byte(1) + Byte(0) + Byte(0) +
         Byte(8) + Byte(8) + Int(2);
}

// A set whose array may name the level with id 6.
std::string SetFile(int count, int capacity, const std::string& elements) {
  // References point forward: set 1 to list 3, list 3 to array 5, and the array's elements to
  // level 6. Ids 4, 7 and 8 belong to texts.
  const std::string set = Byte(5) + Int(1) + Name("DefaultPuzzles") + Int(2) +
                          Name("savedPuzzles") + Name("Hash") + Byte(3) + Byte(1) + Name(kList) +
                          Int(2) + Reference(3) + Text(4, "h");
  // The count goes into both _size and _version. It is independent of the array's capacity, so a
  // test can make the two disagree.
  const std::string list = Byte(4) + Int(3) + Name(kList) + Int(3) + Name("_items") +
                           Name("_size") + Name("_version") + Byte(4) + Byte(0) + Byte(0) +
                           Name("SerializedPuzzle[]") + Int(2) + Byte(8) + Byte(8) + Reference(5) +
                           Int(count) + Int(count);
  const std::string array = Byte(7) + Int(5) + Byte(0) + Int(1) + Int(capacity) + Byte(4) +
                            Name("SerializedPuzzle") + Int(2) + elements;
  return Message(set + list + array + LevelClass(6) + Text(7, "q") + Text(8, "a") + Int(1) +
                 Int(2));
}

class RecordFiles : public StateTest {
 protected:
  template <class T>
  std::optional<T> Parse(const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return Serializer::Load<T>(path);
  }

  template <class T>
  std::string Print(const T& record) {
    // An ASSERT would not compile here, because it returns without a value from a function that
    // must return a string.
    EXPECT_TRUE(Serializer::Save(path, record));
    return *base::ReadFile(path);
  }

  const std::string path = game.Path("Record");
  // The values reach the edges of the encoding. A text of 300 bytes needs two length bytes (300 =
  // 2 * 128 + 44, written as 172 and 2), é takes two bytes in UTF-8, and the numbers include a
  // negative one and one beyond 16 bits.
  const DefaultPuzzles levels{
      {{"q0", "a0", 0, 49}, {std::string(300, 'q'), "", 2, -1}, {"é", "a2", 1, 70000}}, "hash"};
  SerializedCurrentUser user{"Ada", "ada", "ada@host/Tazu", nullptr, "login", "host", "pass-word"};
};

TEST_F(RecordFiles, LevelsComeBackInOrder) {
  const auto loaded = Parse<DefaultPuzzles>(Print(levels));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Hash, "hash");
  EXPECT_THAT(loaded->savedPuzzles,
              ElementsAre(FieldsAre("q0", "a0", 0, 49), FieldsAre(std::string(300, 'q'), "", 2, -1),
                          FieldsAre("é", "a2", 1, 70000)));
  EXPECT_THAT(Parse<DefaultPuzzles>(Print(DefaultPuzzles{}))->savedPuzzles, IsEmpty());
}

TEST_F(RecordFiles, AUserComesBackWithOrWithoutAvatar) {
  const std::string bytes = Print(user);
  // The password is not in the bytes, so it has to survive the restart somewhere else for the load
  // to return it.
  game.Restart();
  EXPECT_THAT(*Parse<SerializedCurrentUser>(bytes),
              FieldsAre("Ada", "ada", "ada@host/Tazu", nullptr, "login", "host", "pass-word"));
  // An empty picture must come back as an empty picture and not as null. The explicit length 6
  // keeps the zero byte inside the other one.
  for (const std::string& picture : {std::string(), std::string("\x89PNG\0\xff", 6)}) {
    user.AvtarImage = records::MakeImageBytes(picture);
    EXPECT_THAT(Parse<SerializedCurrentUser>(Print(user))->AvtarImage, testing::Pointee(picture));
  }
}

TEST_F(RecordFiles, TheLayoutIsThePublishedOne) {
  // Compares byte for byte, so ids, record order and a capacity equal to the count are all fixed
  // by this test.
  EXPECT_EQ(Print(DefaultPuzzles{{{"q", "a", 1, 2}}, "h"}), SetFile(1, 1, Reference(6)));
}

TEST_F(RecordFiles, SpareCapacityIsNoLevel) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  // The same spare slots in three forms: one null, a run with a one-byte length, and a run with a
  // four-byte length. In the last, 1 + (kHuge - 1) slots fill the array exactly, and a loader that
  // reserved room by capacity would ask for two billion slots.
  for (const auto& file :
       {SetFile(1, 2, Reference(6) + kNull), SetFile(1, 4, Reference(6) + Byte(13) + Byte(3)),
        SetFile(1, kHuge, Reference(6) + Nulls(kHuge - 1))}) {
    const auto loaded = Parse<DefaultPuzzles>(file);
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->savedPuzzles, ElementsAre(FieldsAre("q", "a", 1, 2)));
  }
}

TEST_F(RecordFiles, AnythingElseGivesNothing) {
  // Has to run before anything is written to path: a file that does not exist gives nothing and is
  // not logged as a failure.
  EXPECT_FALSE(Serializer::Load<DefaultPuzzles>(path));
  EXPECT_FALSE(log.Saw("Cannot load"));

  std::string nested;
  // None of these classes brings its values, so each one becomes the Question of the one before,
  // 99,990 levels deep.
  for (int id = 10; id < 100000; ++id) nested += LevelClass(id);
  const std::string good = SetFile(1, 1, Reference(6));
  // Each entry breaks one rule. The replacement names are as long as the old ones (14 and 4
  // letters), so the length bytes stay right and only the name can be the reason for refusal.
  const std::pair<const char*, std::string> files[] = {
      {"another root", Print(user)},
      {"a count past the array", SetFile(2, 1, Reference(6))},
      {"a negative count", SetFile(-1, 1, Reference(6))},
      {"a null inside the count", SetFile(2, 2, kNull + Reference(6))},
      {"nulls past the array", SetFile(1, 2, Reference(6) + Nulls(5))},
      {"an array longer than the file", SetFile(1, 2'000'000'000, Reference(6))},
      {"a reference to nothing", SetFile(1, 1, Reference(99))},
      {"a reference to the root", SetFile(1, 1, Reference(1))},
      {"an id used twice", base::ReplaceAll(good, Text(8, "a"), Text(7, "a"))},
      {"a foreign class", base::ReplaceAll(good, "DefaultPuzzles", "ProcessStarter")},
      {"a foreign member", base::ReplaceAll(good, "Hash", "Path")},
      {"a text longer than the file", Message(Byte(6) + Int(1) + "\xff\xff\xff\xff\x7f")},
      {"endless nesting", Message(nested)}};
  for (const auto& [fault, bytes] : files) EXPECT_FALSE(Parse<DefaultPuzzles>(bytes)) << fault;
}

TEST_F(RecordFiles, EveryCutGivesNothingAndNoChangedByteDoesHarm) {
  const auto check = [&]<class T>(const T& record) {
    const std::string bytes = Print(record);
    // Every proper prefix is tried, from the empty file to the one that lacks only its last byte.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
      EXPECT_FALSE(Parse<T>(bytes.substr(0, at))) << at;
      for (const char changed : {'\x01', '\xff'}) {
        // A changed byte may still give a readable record, for instance with another letter in a
        // text, so only the absence of an exception is checked.
        EXPECT_NO_THROW(Parse<T>(std::string(bytes).replace(at, 1, 1, changed)));
      }
    }
  };
  user.AvtarImage = records::MakeImageBytes("picture");
  check(user);
  check(levels);
}

TEST_F(RecordFiles, AFailedSaveIsReportedAndKeepsTheOldFile) {
  const std::string before = Print(levels);
  game.BlockSaving("Record");
  EXPECT_FALSE(Serializer::Save(path, DefaultPuzzles{}));
  EXPECT_EQ(game.Read("Record"), before);
}

TEST_F(RecordFiles, APasswordInAnOlderFileIsAcceptedAndThenMovedOut) {
  std::string older = Print(user);
  // The last byte closes the message and the one before it is the zero length of the password
  // text. Replacing that single byte with a length and ten letters puts a password into the file.
  older.replace(older.size() - 2, 1, Name("plain-word"));
  const auto loaded = Parse<SerializedCurrentUser>(older);
  ASSERT_EQ(loaded->ConfigPass, "plain-word");
  EXPECT_THAT(Print(*loaded), Not(HasSubstr("plain-word")));
  // Loads the file that Print has just written. The password is no longer in it and must come from
  // where the save put it.
  EXPECT_EQ(Serializer::Load<SerializedCurrentUser>(path)->ConfigPass, "plain-word");
}

TEST_F(RecordFiles, NoFileHoldsAPasswordOrToken) {
  Print(user);
  AppSettings::GuestId.Set("guest_0123456789");
  AppSettings::FacebookAccessToken.Set("first-token");
  AppSettings::GoogleAccessToken.Set("second-token");
  game.Restart();
  EXPECT_EQ(AppSettings::GuestId.Get(), "guest_0123456789");
  for (const auto& file : std::filesystem::directory_iterator(game.Folder())) {
    for (const char* secret : {"pass-word", "guest_0123456789", "first-token", "second-token"}) {
      EXPECT_THAT(base::ReadFile(file.path()).value_or(""), Not(HasSubstr(secret))) << file;
      EXPECT_FALSE(log.Saw(secret));
    }
  }
}

}  // namespace
}  // namespace state
