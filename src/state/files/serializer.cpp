#include "state/files/serializer.h"

#include "base/files.h"
#include "base/service.h"
#include "platform/secret_store.h"
#include "state/files/nrbf_reader.h"
#include "state/files/nrbf_writer.h"
#include "state/util/attempt.h"

namespace state {
namespace {

using nrbf::Class;
using nrbf::Member;
using nrbf::Reader;
using nrbf::Writer;
using enum nrbf::BinaryType;

constexpr std::string_view kLibrary =
    "Tazumo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

constexpr Member kUserMembers[] = {{"FriendName", kString},   {"FriendId", kString},
                                   {"FriendJid", kString},    {"AvtarImage", kPrimitiveArray},
                                   {"ConfigUserId", kString}, {"ConfigHost", kString},
                                   {"ConfigPass", kString}};
constexpr Class kUser{"SerializedCurrentUser", kUserMembers};

constexpr Member kLevelMembers[] = {
    {"Question", kString}, {"Solution", kString}, {"World", kPrimitive}, {"Level", kPrimitive}};
constexpr Class kLevel{"SerializedPuzzle", kLevelMembers};

constexpr Member kListMembers[] = {
    {"_items", kClass, "SerializedPuzzle[]"}, {"_size", kPrimitive}, {"_version", kPrimitive}};
constexpr Class kList{
    "System.Collections.Generic.List`1[[SerializedPuzzle, Tazumo, Version=1.0.0.0, "
    "Culture=neutral, PublicKeyToken=null]]",
    kListMembers, true};

constexpr Member kSetMembers[] = {{"savedPuzzles", kSystemClass, kList.name}, {"Hash", kString}};
constexpr Class kSet{"DefaultPuzzles", kSetMembers};

constexpr const Class* kKnownClasses[] = {&kUser, &kLevel, &kList, &kSet};

// One entry for each login, so that a save which fails halfway pairs nobody with another's
// password.
std::string PasswordKey(const SerializedCurrentUser& user) {
  return fmt::format("password:{}@{}", user.ConfigUserId, user.ConfigHost);
}

void Write(Writer& out, const SerializedCurrentUser& user) {
  base::Use<platform::SecretStore>().Set(PasswordKey(user), user.ConfigPass);

  out.BeginObject(Writer::kRoot, kUser);
  out.Text(user.FriendName);
  out.Text(user.FriendId);
  out.Text(user.FriendJid);
  nrbf::ObjectId avatar = 0;
  if (user.AvtarImage) {
    avatar = out.Reference();
  } else {
    out.Null();
  }
  out.Text(user.ConfigUserId);
  out.Text(user.ConfigHost);
  out.Text("");
  if (user.AvtarImage) out.ByteArray(avatar, *user.AvtarImage);
}

void Write(Writer& out, const DefaultPuzzles& set) {
  const auto& levels = set.savedPuzzles;
  out.BeginObject(Writer::kRoot, kSet);
  const nrbf::ObjectId list = out.Reference();
  out.Text(set.Hash);

  out.BeginObject(list, kList);
  const nrbf::ObjectId array = out.Reference();
  const auto count = static_cast<std::int32_t>(levels.size());
  out.Int32(count);
  out.Int32(count);  // The number of changes made to the list: one for each level added.

  out.BeginArray(array, kLevel, levels.size());
  std::vector<nrbf::ObjectId> ids(levels.size());
  for (auto& id : ids) id = out.Reference();

  for (auto id = ids.begin(); const auto& level : levels) {
    out.BeginObject(*id++, kLevel);
    out.Text(level.Question);
    out.Text(level.Solution);
    out.Int32(level.World);
    out.Int32(level.Level);
  }
}

std::string TextOf(Reader& in, const nrbf::Value& member) { return in.Text(member).value_or(""); }

void Read(Reader& in, SerializedCurrentUser& user) {
  auto member = in.Members(in.Root(), kUser).begin();
  user.FriendName = TextOf(in, *member++);
  user.FriendId = TextOf(in, *member++);
  user.FriendJid = TextOf(in, *member++);
  if (auto avatar = in.ByteArray(*member++)) {
    user.AvtarImage = records::MakeImageBytes(std::move(*avatar));
  }
  user.ConfigUserId = TextOf(in, *member++);
  user.ConfigHost = TextOf(in, *member++);
  user.ConfigPass = TextOf(in, *member++);

  if (user.ConfigPass.empty()) {
    user.ConfigPass = base::Use<platform::SecretStore>().Get(PasswordKey(user)).value_or("");
  }
  base::HideFromLog(user.ConfigPass);
}

void Read(Reader& in, DefaultPuzzles& set) {
  const auto members = in.Members(in.Root(), kSet);
  const auto list = in.Members(members[0], kList);
  for (const auto& element : in.Elements(list[0], in.Int32(list[1]))) {
    const auto level = in.Members(element, kLevel);
    set.savedPuzzles.push_back({.Question = TextOf(in, level[0]),
                                .Solution = TextOf(in, level[1]),
                                .World = in.Int32(level[2]),
                                .Level = in.Int32(level[3])});
  }
  set.Hash = TextOf(in, members[1]);
}

}  // namespace

template <class T>
std::optional<T> Serializer::Load(const std::string& path) {
  if (!base::FileExists(path)) return std::nullopt;
  return RetrieveObjectFromFile<T>(path);
}

template <class T>
bool Serializer::Save(const std::string& path, const T& record) {
  return SaveObjectToFile(path, record, false);
}

template <class T>
std::optional<T> Serializer::RetrieveObjectFromFile(const std::string& path) {
  return Attempt("Cannot load " + path, [&] {
    const auto bytes = base::ReadFile(path);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    Reader in(*bytes, kKnownClasses);
    T record;
    Read(in, record);
    return std::optional(std::move(record));
  });
}

template <class T>
bool Serializer::SaveObjectToFile(const std::string& path, const T& record, bool append) {
  Writer out(kLibrary);
  Write(out, record);
  return Attempt("Cannot save a record", [&] {
    append ? base::AppendToFile(path, out.Finish()) : base::ReplaceFile(path, out.Finish());
  });
}

template std::optional<SerializedCurrentUser> Serializer::Load(const std::string&);
template std::optional<SerializedCurrentUser> Serializer::RetrieveObjectFromFile(
    const std::string&);
template bool Serializer::Save(const std::string&, const SerializedCurrentUser&);
template bool Serializer::SaveObjectToFile(const std::string&, const SerializedCurrentUser&, bool);

template std::optional<DefaultPuzzles> Serializer::Load(const std::string&);
template std::optional<DefaultPuzzles> Serializer::RetrieveObjectFromFile(const std::string&);
template bool Serializer::Save(const std::string&, const DefaultPuzzles&);
template bool Serializer::SaveObjectToFile(const std::string&, const DefaultPuzzles&, bool);

}  // namespace state
