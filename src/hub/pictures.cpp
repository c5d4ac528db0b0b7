// Players' pictures: the guest's own card, others' cards one at a time, and the caches on disk.
// A picture whose name cannot be a file's is still shown; it is only never cached.
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "base/crypto.h"
#include "base/log.h"
#include "base/run_state.h"
#include "base/text.h"
#include "engine/render/image.h"
#include "hub/main_app_impl.h"
#include "platform/device.h"
#include "session/vcard_manager.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/files/file_helper.h"
#include "state/util/util.h"

namespace hub {
namespace {

using records::ImageBytes;
using records::Jid;
using session::VCardManager;
using state::AppData;
using state::AppSettings;
using state::FileHelper;
using state::Util;

using CacheFile = std::optional<std::string>;
using MapPlayer = std::shared_ptr<records::LevelScreenPlayerProgress>;

constexpr auto kPauseAfterAvatarFailure = 1s;
constexpr auto kMapPictureRetryDelay = 2s;
constexpr int kMapPictureAttempts = 3;

CacheFile AvatarFile(std::string_view owner_id) {
  return FileHelper::PathIn(AppData::AVATAR_DIRECTORY(), std::string(owner_id) + ".png");
}

// Null for a file that is missing, unreadable or empty.
ImageBytes ReadPicture(const CacheFile& file) {
  if (!file || !FileHelper::Exists(*file)) return nullptr;
  auto bytes = FileHelper::ReadAllBytes(*file);
  return bytes && !bytes->empty() ? records::MakeImageBytes(std::move(*bytes)) : nullptr;
}

bool HasPicture(const std::shared_ptr<records::Friend>& person) {
  return person && person->AvatarImage() && !person->AvatarImage()->empty();
}

// Thousands of friends may share a few pictures: each link is downloaded, and each picture checked,
// once, and those who show it share one copy, for as long as anybody holds it. Downloads of
// different links go a few at a time, so that a long list does not hold them all in memory.
constexpr std::size_t kDownloadsAtOnce = 6;

using Kept = std::unordered_map<std::string, std::weak_ptr<const std::string>>;

struct PictureBank {
  Kept by_link;
  Kept by_content;
  std::unordered_set<std::string> downloading;
};

PictureBank& Bank() {
  static PictureBank& bank = base::RunState<PictureBank>();
  return bank;
}

// Friends' pictures that wait to be cached on disk until a screen shows them, by node: a file for
// each of thousands of friends would cost the sign-in far more than the downloads it spares. Until
// then each counts as fresh for as long as its file would.
constexpr std::chrono::days kUnsavedLifetime{2};

struct Unsaved {
  ImageBytes picture;
  base::WallTime arrived;
};

std::unordered_map<std::string, Unsaved>& WaitingToBeSaved() {
  static auto& unsaved = base::RunState<std::unordered_map<std::string, Unsaved>>();
  return unsaved;
}

// A picture that waits to be cached is as fresh as one just saved.
ImageBytes FreshAvatar(const Jid& owner) {
  const auto unsaved = WaitingToBeSaved().find(owner.Node());
  if (unsaved != WaitingToBeSaved().end()) {
    const auto age = base::Now() - unsaved->second.arrived;
    if (age >= 0ms && age < kUnsavedLifetime) return unsaved->second.picture;
  }
  if (MainApp::IsAvatarImageTimeExpires(owner.Node())) return nullptr;
  return MainApp::GetPlayerVCard(owner.Node());
}

void Save(const std::string& node, const ImageBytes& picture) {
  const CacheFile file = AvatarFile(node);
  if (file && FileHelper::WriteAllBytes(*file, *picture)) AppSettings::SetAvatarTime(node);
}

ImageBytes Held(Kept& kept, const std::string& key) {
  const auto found = kept.find(key);
  if (found == kept.end()) return nullptr;
  ImageBytes held = found->second.lock();
  if (!held) kept.erase(found);
  return held;
}

// Forgets what nobody holds any more, once the entries have doubled since the last time.
void Tidy(Kept& kept, std::size_t& tidied_at) {
  if (kept.size() < 2 * tidied_at) return;
  std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
  tidied_at = std::max<std::size_t>(kept.size(), 16);
}

// The picture held already when it has the same bytes; else these, once they prove a picture.
ImageBytes Checked(std::string bytes) {
  PictureBank& bank = Bank();
  const std::string key = base::Md5Hex(bytes);
  if (ImageBytes held = Held(bank.by_content, key); held && *held == bytes) return held;
  if (!render::DecodeImage(bytes)) return nullptr;
  ImageBytes picture = records::MakeImageBytes(std::move(bytes));
  static std::size_t& tidied_at = base::RunState<std::size_t>(16);
  Tidy(bank.by_content, tidied_at);
  bank.by_content[key] = picture;
  return picture;
}

// Marks a link as being downloaded for as long as it lives, whether the routine ends or is ended.
class Downloading {
 public:
  explicit Downloading(std::string link) : link_(std::move(link)) {
    Bank().downloading.insert(link_);
  }
  ~Downloading() { Bank().downloading.erase(link_); }
  Downloading(const Downloading&) = delete;
  Downloading& operator=(const Downloading&) = delete;

 private:
  std::string link_;
};

// Leaves `picture` null when the download fails or is no picture, and logs that with `failure`.
engine::Routine DownloadPicture(std::string url, ImageBytes& picture, const char* failure) {
  PictureBank& bank = Bank();
  while (bank.downloading.contains(url) || bank.downloading.size() >= kDownloadsAtOnce) {
    if ((picture = Held(bank.by_link, url))) co_return;
    co_await engine::NextFrame();
  }
  if ((picture = Held(bank.by_link, url))) co_return;
  const Downloading downloading(url);
  platform::HttpResponse response;
  co_await Download(url, response);
  if (response.Ok()) picture = Checked(std::move(response.body));
  if (picture) {
    static std::size_t& tidied_at = base::RunState<std::size_t>(16);
    Tidy(bank.by_link, tidied_at);
    bank.by_link[url] = picture;
  } else {
    base::LogWarning("{} :{} {}", response.Ok() ? "Not a picture" : response.error, failure, url);
  }
}

engine::Routine DownloadPic(MapPlayer player, CacheFile file) {
  for (int attempt = 0; attempt < kMapPictureAttempts; ++attempt) {
    if (attempt > 0) co_await engine::Wait(kMapPictureRetryDelay);
    ImageBytes picture;
    co_await DownloadPicture(player->ImageUrl, picture, "pic download error 3");
    if (!picture) continue;
    if (!file || FileHelper::WriteAllBytes(*file, *picture)) player->AvatarImage = picture;
    co_return;
  }
}

engine::Routine DownloadPromotionPicture(std::string url, std::string file) {
  ImageBytes picture;
  co_await DownloadPicture(url, picture, "Found error with loading image");
  if (picture) FileHelper::WriteAllBytes(file, *picture);
}

}  // namespace

void MainApp::Impl::ConnectPictures() {
  Route(m_jabber.VCardSet, MSG_SET_VCARD, &Impl::HandleSetVCard);
  Route(m_jabber.VCardUpdated, MSG_FRIEND_VCARD, &Impl::HandleVCardUpdated);
  Route(m_jabber.VCardError, MSG_FRIEND_VCARD_ERROR, &Impl::HandleFriendVCardError);
  Route(m_jabber.OnPromotionalGamesSuccess, MSG_PROMOTIONAL_GAMES_SUCCESS,
        &Impl::HandlePromotionGamesSuccess);
  Receive(m_jabber.OnPromotionalGamesError, MSG_PROMOTIONAL_GAMES_ERROR,
          [this](const std::string& error) {
            base::LogWarning("GetPromotionalGames failed: {}", error);
            m_appDelegate->onPromotionalGamesListError(error);
          });
  subscriptions += VCardManager::OnGetVCard.Subscribe(this, &Impl::OnGetVCard);
}

void MainApp::SetGuestUserVCardInfo() {
  const auto& guest = impl_->guestAvatarData_;
  if (!guest || !m_currentUser) return;
  if (const ImageBytes picture = ReadPicture(guest->getFileName())) {
    impl_->m_jabber.SetVCard({.m_imagePath = guest->getFileName(),
                              .m_nick = guest->getName(),
                              .m_id = m_currentUser->FriendId(),
                              .m_mine = true,
                              .image = picture});
  }
}

void MainApp::Impl::HandleSetVCard(const records::VCardInfoStrt& card) {
  if (!hub.CurrentUser()) return;
  hub.CurrentUser()->SetAvatarImage(ReadPicture(card.m_imagePath));
  hub.CurrentUser()->SetFriendName(card.m_nick);
  AppSettings::GuestName.Set(card.m_nick);
  AppSettings::GuestImagePath.Set(card.m_imagePath);
  Tell(&state::HeaderPort::AssignCurrentUser, "HandleSetVCard");
  hub.SerializeAndSaveCurrentUser();
}

bool MainApp::IsAvatarImageTimeExpires(std::string_view owner_id) {
  return AppSettings::GetAvatarTime(owner_id) < base::ToAutomationDate(base::Now());
}

ImageBytes MainApp::GetPlayerVCard(std::string_view owner_id) {
  return ReadPicture(AvatarFile(owner_id));
}

void MainApp::Impl::OnGetVCard(const records::VCardGetData& request) {
  const Jid owner(request.UserId);
  const CacheFile file = AvatarFile(owner.Node());
  if (Util::IsFacebookUser(owner)) {
    if (const ImageBytes cached = FreshAvatar(owner)) {
      HandleFriendVCard({.owner = owner.Str(), .hash = request.Hash}, cached);
      return;
    }
  } else if (file && !Util::IsGuestUser(owner)) {
    std::remove(file->c_str());
  }
  m_jabber.GetVCard(request.UserId, file.value_or(""), request.Hash, request.Domain);
}

// A guest's card holds the picture itself, and anyone else's a link to it.
void MainApp::Impl::HandleVCardUpdated(const records::FriendVCardEventArgs& card) {
  if (Util::IsGuestUser(card.FBId)) {
    HandleFriendVCard({.owner = card.FBId, .hash = card.Hash}, card.image);
  } else {
    downloadFacebookPicFromURL(
        card.Url,
        {.owner = card.FBId, .hash = card.Hash, .save = hub.IsUserMeOrMyFriend(card.FBId)});
  }
}

void MainApp::Impl::HandleFriendVCardError(const records::FriendVCardEventArgs& card) {
  VCardManager::OnVcardRetrieveError(card.FBId);
}

void MainApp::Impl::downloadFacebookPicFromURL(std::string url, AvatarFetch fetch) {
  hub.StartRoutine(downloadFacebookPic(std::move(url), std::move(fetch)));
}

engine::Routine MainApp::Impl::downloadFacebookPic(std::string url, AvatarFetch fetch) {
  ImageBytes picture = FreshAvatar(Jid(fetch.owner));
  if (picture) {
    fetch.save = false;
  } else if (!url.empty()) {
    co_await DownloadPicture(url, picture, "Facebook pic download error");
    if (!picture) co_await engine::Wait(kPauseAfterAvatarFailure);
  }
  HandleFriendVCard(fetch, picture);
}

void MainApp::Impl::HandleFriendVCard(const AvatarFetch& fetch, const ImageBytes& picture) {
  if (fetch.finishes_fetch) VCardManager::OnVcardRetrieved(fetch.owner);
  if (!picture || fetch.owner.empty()) return;

  // The owner's text is the server's, and becomes a preference's key: only an address will do.
  const Jid owner(fetch.owner);
  if (owner.IsValid() && !owner.Node().empty()) {
    AppSettings::SetBuddyHash(fetch.owner, fetch.hash);
    if (fetch.save && IsUser(owner)) {
      Save(owner.Node(), picture);
    } else if (fetch.save) {
      WaitingToBeSaved()[owner.Node()] = {picture, base::Now()};
    }
  }
  ShowAvatar(fetch.owner, picture);
  m_appDelegate->onPlayerImage(fetch.owner, picture,
                               AvatarFile(Jid(fetch.owner).Node()).value_or(""));
}

void MainApp::Impl::ShowAvatar(const std::string& owner, const ImageBytes& picture) {
  std::string account = AppSettings::FacebookAccountId.Get();
  if (account.empty()) account = AppSettings::GuestId.Get();
  if (hub.CurrentUser() && (owner == account || IsUser(Jid(owner)))) {
    hub.CurrentUser()->SetAvatarImage(picture);
    Tell(&state::HeaderPort::AssignCurrentUser, "HandleFriendVCard");
    hub.SerializeAndSaveCurrentUser();
    return;
  }
  auto person = hub.FriendStore.GetFriend(owner);
  if (!person) person = hub.FriendStore.GetFriendByJabberId(owner);
  if (!person) person = SenderAt(Jid(owner));
  if (person) person->SetAvatarImage(picture);
}

// The sender whom no friend list named, at that address.
std::shared_ptr<records::Friend> MainApp::Impl::SenderAt(const Jid& owner) const {
  const auto found = senders.find(base::ToLower(owner.Node()));
  if (found == senders.end()) return nullptr;
  const auto& address = found->second->FriendJid();
  return address && address->BareEquals(owner) ? found->second : nullptr;
}

void MainApp::PictureShown(const records::Friend& person) {
  if (!person.FriendJid()) return;
  const auto unsaved = WaitingToBeSaved().find(person.FriendJid()->Node());
  if (unsaved == WaitingToBeSaved().end()) return;
  const std::string node = unsaved->first;
  const ImageBytes picture = unsaved->second.picture;
  WaitingToBeSaved().erase(unsaved);
  Save(node, picture);
}

std::string MainApp::ExtractFileName(std::string_view link) { return Util::ExtractFileName(link); }

void MainApp::DownloadPlayerPic(const MapPlayer& player) {
  if (!player->JabberId.empty()) {
    const auto person = FriendStore.getFriendByNode(IdOf(player->JabberId));
    if (HasPicture(person)) player->AvatarImage = person->AvatarImage();
  } else if (!player->ImageUrl.empty()) {
    const CacheFile file = FileHelper::PathIn(AppData::LEVEL_SCREEN_PLAYER_DP_DIRECTORY(),
                                              ExtractFileName(player->ImageUrl));
    if (const ImageBytes cached = ReadPicture(file)) {
      player->AvatarImage = cached;
    } else {
      StartRoutine(DownloadPic(player, file));
    }
  }
}

engine::Routine MainApp::downloadFacebookPic(std::shared_ptr<records::Friend> owner,
                                             MapPlayer player) {
  const std::optional<Jid> jid = owner->FriendJid();
  while (jid) {
    co_await engine::Wait(1s);
    if (const auto person = FriendStore.GetFriendByJabberId(*jid); HasPicture(person)) {
      player->AvatarImage = person->AvatarImage();
      co_return;
    }
    co_await engine::Wait(1s);
    VCardManager::GetVCard(jid->Str(), owner->Hash, jid->Domain(), /*insert=*/false);
  }
}

void MainApp::Impl::HandlePromotionGamesSuccess(
    const std::vector<records::PromotionalGame>& games) {
  m_appDelegate->onPromotionalGamesList(games);
  const std::string folder = base::Use<platform::Device>().DataFolder();
  for (const auto& game : games) {
    if (!game.Name || !game.ImageUrl) continue;
    const CacheFile file = FileHelper::PathIn(folder, *game.Name + ".png");
    if (file && !FileHelper::Exists(*file)) {
      hub.StartRoutine(DownloadPromotionPicture(*game.ImageUrl, *file));
    }
  }
}

}  // namespace hub
