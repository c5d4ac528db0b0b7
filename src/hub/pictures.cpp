// Players' pictures: the guest's own card, others' cards one at a time, and the caches on disk.
// A picture whose name cannot be a file's is still shown; it is only never cached.
#include <cstdio>

#include "base/log.h"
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

ImageBytes FreshAvatar(const Jid& owner) {
  if (MainApp::IsAvatarImageTimeExpires(owner.Node())) return nullptr;
  return MainApp::GetPlayerVCard(owner.Node());
}

bool HasPicture(const std::shared_ptr<records::Friend>& person) {
  return person && person->AvatarImage() && !person->AvatarImage()->empty();
}

// Leaves `picture` null when the download fails or is no picture, and logs that with `failure`.
engine::Routine DownloadPicture(std::string url, ImageBytes& picture, const char* failure) {
  platform::HttpResponse response;
  co_await Download(url, response);
  if (response.Ok() && render::DecodeImage(response.body)) {
    picture = records::MakeImageBytes(std::move(response.body));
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
    const CacheFile file = fetch.save ? AvatarFile(owner.Node()) : std::nullopt;
    if (file && FileHelper::WriteAllBytes(*file, *picture))
      AppSettings::SetAvatarTime(owner.Node());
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
  if (person) person->SetAvatarImage(picture);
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
