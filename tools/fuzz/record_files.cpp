// A damaged file in the data folder. The input's first byte says which file, and the rest is it.
#include "base/files.h"
#include "fuzz/target.h"
#include "platform/installation.h"
#include "records/chat.h"
#include "state/files/data_base_manager.h"
#include "state/files/serializer.h"
#include "support/temp_folder.h"

namespace fuzz {
namespace {

using state::DefaultPuzzles;
using state::SerializedCurrentUser;
using state::Serializer;

// Serializer is handed no store: an object of this class offers itself through provided_, so one
// has to be alive before the first Load or Save. It keeps nothing, so every run begins without a
// stored secret.
class NoSecrets final : public platform::SecretStore {
  std::optional<std::string> Get(std::string_view) const override { return std::nullopt; }
  void Set(std::string_view, std::string) override {}

  base::Provided<SecretStore> provided_{*this};
};

// Whatever loads must also save, and load again.
template <class Record>
void LoadAndSave(const std::string&, const std::string& path) {
  const NoSecrets secrets;
  if (const auto record = Serializer::Load<Record>(path)) {
    // The second Load only has to succeed; its record is not compared with the first.
    Require(Serializer::Save(path, *record) && Serializer::Load<Record>(path),
            "a record survives being saved again");
  }
}

// The path goes unused. DataBaseManager is given no folder either, so the installation has to
// stand before it is built.
void UseChatHistory(const std::string& folder, const std::string&) {
  const platform::Installation installation(folder);
  state::DataBaseManager history;
  history.getUnreadMessage("ann@x");
  history.markAllMessagesAsRead("ann@x");
  history.AddChatItem({.m_sender = "bob@x", .m_receiver = "ann@x", .m_message = "Hi <3"});
  history.GetMessages("ann@x", "bob@x");
}

void UsePreferences(const std::string& folder, const std::string&) {
  platform::FilePreferences preferences(folder);
  preferences.SetInt("W", 1);
  preferences.SetFloat("Volume", 0.5f);
  preferences.SetString("Name", "Ann Lee");
  preferences.Save();
}

struct File {
  std::string_view name;
  void (*use)(const std::string& folder, const std::string& path);
};

// An entry's place here is the first byte of its inputs, so moving one turns kept inputs into
// inputs for another file.
constexpr File kFiles[] = {
    {"user", LoadAndSave<SerializedCurrentUser>},
    {"levels", LoadAndSave<DefaultPuzzles>},
    {"ChatDB.xml", UseChatHistory},
    {"preferences.txt", UsePreferences},
};

Inputs Seeds() {
  const support::TempFolder folder;
  const NoSecrets secrets;
  const SerializedCurrentUser user{"Ann", "ann", "ann@x", records::MakeImageBytes("PNG"),
                                   "ann", "x"};
  const DefaultPuzzles levels{{{"grid", "answer", 1, 2}, {"grid", "", 0, 3}}, "hash"};
  Require(Serializer::Save(folder / "user", user) && Serializer::Save(folder / "levels", levels),
          "the seeds can be saved");
  Inputs seeds;
  // The index is a char so that it joins the file's text as one byte in front. The first two files
  // exist before use is called; the last two have to be made by it, under the name listed, or
  // value() throws.
  for (char index = 0; const File& file : kFiles) {
    file.use(folder.path(), folder / file.name);
    seeds.push_back(index++ + base::ReadFile(folder / file.name).value());
  }
  return seeds;
}

void Run(std::string_view input) {
  if (input.empty()) return;
  // With four entries a first byte of 6 picks 6 % 4 = 2, ChatDB.xml. The cast keeps bytes above
  // 127 from giving a negative index.
  const File& file = kFiles[static_cast<unsigned char>(input.front()) % std::size(kFiles)];
  const support::TempFolder folder;
  base::ReplaceFile(folder / file.name, input.substr(1));
  file.use(folder.path(), folder / file.name);
}

}  // namespace

const Target kRecordFiles{"record_files", Seeds, Run};

}  // namespace fuzz
