/*
 * Gets a friend's small picture onto a list row, from the avatar folder while the copy there is
 * fresh, otherwise by asking the network for the picture's address. DownloadFacebookLowRes runs as
 * a coroutine: it first settles on one address, file or web, then loads, decodes, stores and shows
 * what lies there. The record beside each picture decides whether to ask and whether the address
 * found is new. Files are written only once the bytes decode as an image, so a failed request
 * leaves the cached copy as it was.
 */
#include "cardtable/invite/friend_pictures.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"
#include "base/service.h"
#include "base/text.h"
#include "cardtable/invite/infinite_item_behavior.h"
#include "engine/render/image.h"
#include "engine/render/unload.h"
#include "platform/http.h"
#include "platform/server_settings.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"

namespace cardtable {
namespace {

using state::FileHelper;
using Json = nlohmann::ordered_json;

constexpr auto kFreshFor = std::chrono::days(1);  // Whole days since it was fetched.
constexpr std::size_t kRecordValues = 3;

// Fills `response` only after the wait, so it must live that long; both callers keep it as a local
// of their own coroutine and co_await this at once.
engine::Routine Fetch(std::string url, platform::HttpResponse& response) {
  const auto request = base::Use<platform::Http>().Get(url);
  while (!request->IsDone()) co_await engine::NextFrame();
  response = request->Response();
}

// The address in the first value of the answer; empty when there is none.
std::string AddressIn(const std::string& answer) {
  // With exceptions off, text that is not JSON gives a discarded value, which is no object and so
  // ends as an empty address.
  const Json json = Json::parse(answer, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object() || json.empty()) return "";
  const Json& first = json.begin().value();
  if (!first.is_object()) return "";
  const auto url = first.find("url");
  return url != first.end() && url->is_string() ? url->get<std::string>() : "";
}

bool IsFresh(const PictureRecord& record) {
  // Age is floored to whole days before it is compared: 47 hours gives 1 and is fresh, 48 hours
  // gives 2 and is not.
  return std::chrono::floor<std::chrono::days>(base::Now() - record.time) <= kFreshFor;
}

}  // namespace

std::string LowResPictureRequest(std::string_view friend_id) {
  return base::Use<platform::ServerSettings>().picture_url + "v2.1/" +
         base::PercentEncode(friend_id) + "/picture?width=50&height=50&redirect=false";
}

std::string WritePictureRecord(const PictureRecord& record) {
  const auto quoted = [](const std::string& value) { return Json(value).dump(); };
  return "{\n\"fbid\" : " + quoted(record.fbid) + ",\n\"hash\" : " + quoted(record.hash) +
         ",\n\"time\" : " + quoted(base::FormatDateTime(record.time)) + "\n}";
}

std::optional<PictureRecord> ReadPictureRecord(std::string_view text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Values are taken by position, not by name, so the order that WritePictureRecord uses must
  // stay. Further values are ignored.
  if (!json.is_object() || json.size() < kRecordValues) return std::nullopt;
  auto value = json.begin();
  const Json& fbid = *value++;
  const Json& hash = *value++;
  const Json& time = *value;
  if (!fbid.is_string() || !hash.is_string() || !time.is_string()) return std::nullopt;
  const auto when = base::ParseDateTime(time.get<std::string>());
  if (!when) return std::nullopt;
  return PictureRecord{fbid.get<std::string>(), hash.get<std::string>(), *when};
}

engine::Routine DownloadFacebookLowRes(engine::Handle<InfiniteItemBehavior> row,
                                       std::string friend_id) {
  const std::string folder = state::AppData::AVATAR_DIRECTORY();
  // An id that cannot name a file is neither read from the cache nor written to it.
  const bool cacheable = base::IsPlainFileName(friend_id);
  const auto picture_file =
      cacheable ? FileHelper::PathIn(folder, friend_id + ".png") : std::nullopt;
  const auto record_file =
      cacheable ? FileHelper::PathIn(folder, friend_id + ".txt") : std::nullopt;
  const std::string request = LowResPictureRequest(friend_id);

  std::string hash, old_hash, address;
  bool save = false;
  bool ask = true;
  // Whether `hash` is known good, and may go into the record.
  bool known = false;
  // The picture file alone decides this; its record may still be missing or unreadable, which
  // leaves old_hash empty and the network to be asked.
  const bool cached = picture_file && record_file && FileHelper::Exists(*picture_file);
  if (cached) {
    const auto text = FileHelper::ReadAllText(*record_file);
    const auto record = text ? ReadPictureRecord(*text) : std::nullopt;
    if (!record) {
      base::LogWarning("Unable to load file file://{} due to error {}", *record_file,
                       text ? "it is no record" : "it cannot be read");
    } else {
      old_hash = record->hash;
      if (IsFresh(*record) && !old_hash.empty()) {
        hash = old_hash;
        address = "file://" + *picture_file;
        ask = false;
        known = true;
      }
    }
  } else {
    save = true;
  }

  if (ask) {
    platform::HttpResponse answer;
    co_await Fetch(request, answer);
    const std::string found = answer.Ok() ? AddressIn(answer.body) : "";
    // Only a web address from the answer is loaded; a failed answer loads nothing new.
    if (base::IsWebAddress(found)) {
      hash = found;
      known = true;
      // An unchanged address counts as an unchanged picture: nothing is downloaded, the fallback
      // below loads the file, and the record gets a new time.
      if (!cached || found != old_hash) {
        save = true;
        address = found;
      }
    }
    if (address.empty() && cached) address = "file://" + *picture_file;
  }

  std::string bytes;
  if (address.starts_with("file://")) {
    bytes =
        FileHelper::ReadAllBytes(address.substr(std::string_view("file://").size())).value_or("");
  } else if (!address.empty()) {
    platform::HttpResponse picture;
    co_await Fetch(address, picture);
    if (picture.Ok()) {
      bytes = std::move(picture.body);
    } else {
      base::LogWarning("{} :Facebook pic download error {}", picture.error, address);
    }
  }

  const auto image = bytes.empty() ? std::nullopt : render::DecodeImage(bytes);
  if (image) {
    // When the answer gave no web address, `known` is false: the cached picture is still shown,
    // but its record keeps the old time, so the next call asks again.
    if (record_file && known) {
      FileHelper::CreateFolder(folder);
      FileHelper::WriteAllText(*record_file, WritePictureRecord({friend_id, hash, base::Now()}));
      if (save && picture_file) FileHelper::WriteAllBytes(*picture_file, render::EncodePng(*image));
    }
    // The row may have gone during the waits, so its handle is tested here. The bytes are moved
    // out, so this must stay their last use.
    if (row) row->setUserImage(records::MakeImageBytes(std::move(bytes)));
  } else if (!address.empty()) {
    base::LogWarning("Not a picture :Facebook pic download error {}", address);
  }
  render::UnloadUnusedAssets();
}

}  // namespace cardtable
