/*
 * Puts markers with the pictures of friends and guests beside the level buttons of a world map.
 * PlaceImages clears the old markers and takes one from a pool for each level that has players;
 * each picture comes from memory, the friend store, a cached file or a download. A slot is named
 * after its player only once a picture is shown, and a click uses such a name to find the profile
 * to open.
 */
#include "social/map/friends_progress_view_controller.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "engine/render/drawable.h"
#include "engine/scene/pool.h"
#include "engine/ui/canvas.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/maps/level_input_controller.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/web_picture.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"

namespace social {
namespace {

using engine::Node;
using records::ImageBytes;
using records::LevelScreenPlayerProgress;
using state::FileHelper;

constexpr auto kCardWait = 1s;
constexpr auto kRetryDelay = 2s;

// Text without an '@' comes back whole, because find then gives npos: "ann@host" and "ann" both
// give "ann".
std::string BeforeAt(const std::string& address) { return address.substr(0, address.find('@')); }

// False for bytes that are no picture.
bool ShowPicture(Node& slot, LevelScreenPlayerProgress& player, const ImageBytes& bytes) {
  // Absent bytes and bytes that cannot be decoded both end as a null texture, and then neither
  // player nor slot is changed.
  const render::TexturePtr picture = bytes ? render::Texture::Decode(*bytes) : nullptr;
  if (!picture) return false;
  // Kept with the player, so the next PlaceImages can show the picture without fetching it.
  player.AvatarImage = bytes;
  slot.Get<render::MeshRenderer>().material.texture = picture;
  slot.name = player.JabberId.empty() ? player.GuestId : player.JabberId;
  return true;
}

// With no usable path there is no cache: the picture is then neither read from disk nor written to
// it.
std::optional<std::string> CacheFileOf(const LevelScreenPlayerProgress& guest) {
  return FileHelper::PathIn(state::AppData::LEVEL_SCREEN_PLAYER_DP_DIRECTORY(),
                            hub::MainApp::ExtractFileName(guest.ImageUrl));
}

// Dresses a guest as a friend record, so that the profile screen can open for someone who is not
// in the friend store.
std::shared_ptr<records::Friend> AsFriend(const LevelScreenPlayerProgress& guest) {
  auto person = std::make_shared<records::Friend>(records::Gender{}, guest.Name,
                                                  BeforeAt(guest.GuestId), guest.GuestId);
  person->SetAvatarImage(guest.AvatarImage);
  person->Money = guest.GuestMoney;
  return person;
}

}  // namespace

void FriendsProgressViewController::PlaceImages(int worldNumber) {
  RemoveMarkers();
  const auto* levels = hub::Hub().PlayerProgressForLevelScreen.Find(worldNumber);
  if (!levels) return;
  // Remembered for GetGuestDataForCurrentWorld, which searches the same world when a guest is
  // clicked.
  world_ = worldNumber;
  const auto& map = node().Get<shell::LevelInputController>();
  for (const auto& [level, players] : *levels) {
    const Node* button = map.ButtonOf(world_, level);
    // The empty check also protects PlaceMarker, which would otherwise pick a template at index
    // -1.
    if (!button || players.empty()) continue;
    PlaceMarker(players, *map.world[world_], button->Position() + BlockPosition);
  }
}

void FriendsProgressViewController::RemoveMarkers() {
  // The routines must stop before the markers return to the pool, or a late download could paint a
  // slot that by then shows another player.
  StopAllRoutines();
  for (const auto& marker : std::exchange(markers_, {})) {
    if (marker) node().Get<engine::Pool>().Give(*marker);
  }
}

void FriendsProgressViewController::PlaceMarker(const records::LevelScreenProgressList& players,
                                                Node& map, engine::Vec3 position) {
  const int count = std::min<int>(std::ssize(players), kMostPictures);
  // The templates are ordered by picture count: two players take markerTemplates[1], which must
  // have at least two children. Players beyond kMostPictures are not shown.
  Node& marker = node().GetOrAdd<engine::Pool>().Take(markerTemplates[count - 1], map);
  markers_.emplace_back(marker.SetPosition(position).SetRotation(node().Rotation()));
  for (int i = 0; i < count; ++i) {
    Node& slot = marker.Child(i);
    slot.tag = shell::kFriendProgressTag;
    // A pooled slot may still carry the name and picture of its last use. The cleared name makes a
    // click do nothing until a picture is shown.
    slot.name.clear();
    slot.Get<render::MeshRenderer>().material.texture = defaultPicture;
    if (!ShowPicture(slot, *players[i], players[i]->AvatarImage)) {
      DownloadAndAssignImage(slot, players[i]);
    }
  }
}

// A player with a Jabber id is looked up among the friends; one without is a guest, whose picture
// comes from the cached file or the web.
void FriendsProgressViewController::DownloadAndAssignImage(Slot slot, const Player& player) {
  if (!player->JabberId.empty()) {
    const auto person = hub::Hub().FriendStore.getFriendByNode(BeforeAt(player->JabberId));
    if (!person) return;
    if (ShowPicture(*slot, *player, person->AvatarImage()))
      return hub::MainApp::PictureShown(*person);
    if (const auto& jid = person->FriendJid()) {
      shell::RequestPicture(*person);
      // The picture has only just been requested, so the routine waits a second and then looks
      // once more in the store.
      StartRoutine(downloadFacebookPic(jid->ToString(), player, slot));
    }
  } else if (base::IsWebAddress(player->ImageUrl)) {
    const auto file = CacheFileOf(*player);
    auto cached = file ? base::ReadFile(*file) : std::nullopt;
    if (cached && ShowPicture(*slot, *player, records::MakeImageBytes(std::move(*cached)))) return;
    StartRoutine(DownloadPic(player, slot));
  }
}

// The arguments are taken by value because the routine runs on after its caller has returned.
engine::Routine FriendsProgressViewController::downloadFacebookPic(std::string jid, Player player,
                                                                   Slot slot) {
  co_await engine::Wait(kCardWait);
  // The friend is looked up again, as the store may have changed during the wait.
  if (const auto person = hub::Hub().FriendStore.GetFriendByJabberId(jid)) {
    if (ShowPicture(*slot, *player, person->AvatarImage())) hub::MainApp::PictureShown(*person);
  }
}

engine::Routine FriendsProgressViewController::DownloadPic(Player player, Slot slot) {
  std::string bytes;
  co_await shell::DownloadPicture(player->ImageUrl, kRetryDelay, bytes);
  const auto file = CacheFileOf(*player);
  // Only bytes that decode as a picture reach the cache, so a failed download is not kept. The
  // bytes are not moved here because the file is written from them below.
  if (ShowPicture(*slot, *player, records::MakeImageBytes(bytes)) && file) {
    FileHelper::CreateFolder(state::AppData::LEVEL_SCREEN_PLAYER_DP_DIRECTORY());
    FileHelper::WriteAllBytes(*file, bytes);
  }
}

void FriendsProgressViewController::OnFriendProgressClicked(const std::string& name) {
  // A click that lands on the interface above the map is not meant for the marker beneath it.
  if (name.empty() || IsPointerOverUIObject()) return;
  // Friends are tried first, by the part before the '@'; guests are matched by their full id.
  auto person = hub::Hub().FriendStore.GetFriend(BeforeAt(name));
  if (!person) {
    const Player guest = GetGuestDataForCurrentWorld(name);
    if (!guest) return;
    person = AsFriend(*guest);
  }
  shell::CommonCanvasManager::Instance().OpenUserProfile(std::move(person));
}

bool FriendsProgressViewController::IsPointerOverUIObject() { return ui::IsPointerOverUi(); }

FriendsProgressViewController::Player FriendsProgressViewController::GetGuestDataForCurrentWorld(
    const std::string& guestId) const {
  const auto* levels = hub::Hub().PlayerProgressForLevelScreen.Find(world_);
  if (!levels) return nullptr;
  // Goes through the levels of the world in turn and returns the first guest with this id, or null
  // when there is none.
  for (const auto& [level, players] : *levels) {
    const auto guest = std::ranges::find(players, guestId, &LevelScreenPlayerProgress::GuestId);
    if (guest != players.end()) return *guest;
  }
  return nullptr;
}

}  // namespace social
