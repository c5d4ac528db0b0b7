/*
 * Shows players to one another as contacts, leaderboard rows, map markers and vCards, and stores
 * the name and picture that a player sends. Most of it turns on whether the player is a guest or
 * comes from a social network: only the latter get contact pushes. The route handlers fill the
 * reply to a request, while PushContacts and TellFriendsOf send queries of their own through the
 * lobby. Both of these build entries with PutContact, so a contact looks the same in the full list
 * and in a single update.
 */
#include "local_server/features/friends.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/text.h"
#include "base/unicode.h"
#include "local_server/features/progress.h"
#include "xmpp/xml/base64.h"

namespace local_server {
namespace {

using records::LoginType;
using xmpp::XmlElement;

constexpr std::string_view kContacts = "vonsk:game:contacts";
constexpr std::size_t kContactsPerPage = 500;
constexpr std::size_t kLongestName = 40;

void PutContact(Game& game, XmlElement& page, const Account& contact) {
  XmlElement& item = Put(page, "friend");
  Put(item, "name", contact.name);
  Put(item, "fb_id", contact.node);
  Put(item, "jabber_id", JidOf(game, contact));
  Put(item, "vcard", PictureHashOf(contact));
  Put(item, "gender", contact.gender);
  Put(item, "money", contact.purse.gems);
  // The status is read from the lobby at this moment and is not stored with the account.
  Put(item, "status", game.lobby.Find(contact.id) ? "online" : "offline");
}

void GetLeaderboard(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  // The standing is kept beside the account so that StandingOf runs once for each account and not
  // again in every comparison of the sort.
  struct Leader {
    Standing standing;
    Account account;
  };
  std::vector<Leader> leaders;
  // A guest gets a board of one, with only the guest on it.
  for (const Account& account :
       player.IsSocial() ? AccountsOfType(game, player.type) : std::vector{player}) {
    leaders.push_back({StandingOf(game, account.id), account});
  }
  // The greater standing comes first and gems decide between equal standings. Being stable, the
  // sort leaves accounts that tie on both in the order in which they were listed.
  std::ranges::stable_sort(leaders, std::greater(), [](const Leader& leader) {
    return std::pair(leader.standing, leader.account.purse.gems);
  });

  for (int rank = 1; const auto& [standing, account] : leaders) {
    XmlElement& item = Put(reply, "leader");
    // Ranks rise by one even on a tie: two leaders with the same standing and gems still get 1 and
    // 2.
    item.AddAttr({"", "rank"}, std::to_string(rank++));
    Put(item, "user", JidOf(game, account));
    Put(item, "name", account.name);
    Put(item, "gender", account.gender);
    Put(item, "hash", PictureHashOf(account));
    Put(item, "money", account.purse.gems);
    Put(item, "world", standing.world);
    Put(item, "level", standing.level);
    // Without an address for the player's own picture, the client fetches it as a vCard.
    if (account.id != player.id) Put(item, "vcard", PictureAddressOf(game, account));
  }
}

// A guest has no friends, and is shown the other guests and the samples as strangers.
void GetMapMarkers(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  std::vector<Account> others = AccountsOfType(game, player.type);
  if (!player.IsSocial()) {
    for (const Sample& sample : game.data.samples) {
      // Samples are looked up as Facebook accounts by their node; one that has no account is left
      // off the map.
      const auto account = FindAccount(game, LoginType::FACEBOOK, sample.node);
      if (account) others.push_back(*account);
    }
  }
  for (const Account& other : others) {
    if (other.id == player.id) continue;
    const Standing standing = StandingOf(game, other.id);
    XmlElement& item = Put(reply, "player_progress");
    Put(item, "name", other.name);
    Put(item, "image_url", PictureAddressOf(game, other));
    Put(item, "world", standing.world);
    Put(item, "level", standing.level);
    // The value is the same kind of JID for both; only the element's name depends on who is
    // looking.
    Put(item, player.IsSocial() ? "fb_id" : "guest_id", JidOf(game, other));
    if (!player.IsSocial()) Put(item, "guest_money", other.purse.gems);
  }
}

void StoreCard(const Request& request, const XmlElement& card) {
  const auto& [game, db, player, query, reply] = request;
  const XmlElement* const photo = card.Child("PHOTO");
  const auto picture = xmpp::Base64::decode(photo ? photo->ChildText("BINVAL") : "");
  // Thrown before either write, so a card with a bad picture changes neither the picture nor the
  // name.
  if (!picture) throw Refusal("The picture is not Base64");
  // What is kept already is not written again, so that a server that can keep nothing more still
  // takes the card that it holds.
  if (!picture->empty() && base::Md5Hex(*picture) != player.picture_hash) {
    // Reached only with a picture that is not empty, so a card without one leaves the stored
    // picture in place.
    SetPicture(game, player.id, *picture);
  }
  // The name is cleaned before it is cut, so the limit of 40 characters applies to the cleaned
  // text. If nothing is left, the old name stays.
  const std::string name =
      base::FirstCharacters(base::ReceivedName(card.ChildText("NICKNAME")), kLongestName);
  if (!name.empty() && name != player.name) {
    db.Run("UPDATE accounts SET name = ? WHERE id = ?", {name, player.id});
  }
}

// A query that holds a card stores it; any other fetches one.
void ExchangeCard(const Request& request) {
  const auto& [game, db, player, query, reply] = request;
  const Account owner = AccountAt(game, player, request.Echo("id"));
  if (const XmlElement* card = query.Child("vcard")) {
    // Anyone may fetch another player's card, but storing is for the owner alone.
    if (owner.id != player.id) throw Refusal("Not your vCard");
    StoreCard(request, *card);
  } else if (owner.type == LoginType::GUEST) {
    // A guest's picture travels inside the reply as Base64 text; other players' pictures are given
    // as an address.
    Put(reply, "vcard", xmpp::Base64::encodeToString(PictureOf(game, owner)));
  } else {
    Put(reply, "url", PictureAddressOf(game, owner));
  }
}

void NoteInvitation(const Request& request) {
  // REPLACE lets a row that clashes with an earlier one take its place instead of failing.
  request.db.Run("REPLACE INTO invitations VALUES (?, ?, ?)",
                 {request.player.id, request.Echo("fb_id"), request.Echo("request_id")});
}

}  // namespace

Routes FriendRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:leaderboard", GetLeaderboard},
      {"tazu:iq:getplayerprogresslevelscreen", GetMapMarkers},
      {"tazu:iq:invitedfriend", NoteInvitation},
      {"vonsk:game:vcards", ExchangeCard},
  };
  return kRoutes;
}

void PushContacts(Game& game, const Account& player) {
  if (!player.IsSocial()) return;
  XmlElement* page = nullptr;
  for (std::size_t i = 0; const Account& contact : AccountsOfType(game, player.type)) {
    // The count is tested before it is raised, so contact 0 opens the first page and contact 500
    // the second: 1001 contacts make three pushes, the last with one entry. Only the last page
    // gets the "end" below.
    if (i++ % kContactsPerPage == 0) page = &game.lobby.Push(player.id, kContacts, "set");
    PutContact(game, *page, contact);
  }
  // The list is never empty: the player is in it.
  Put(*page, "end");
}

// The entry takes its status from the lobby while it is built, so a caller that announces a coming
// or a going must have changed the lobby first.
void TellFriendsOf(Game& game, const Account& player) {
  if (!player.IsSocial()) return;
  for (const AccountId other : game.lobby.Online()) {
    if (other == player.id || !LoadAccount(game, other).IsSocial()) continue;
    XmlElement& page = game.lobby.Push(other, kContacts, "set");
    PutContact(game, page, player);
    // Each push is a complete list of one contact, so it carries its own "end".
    Put(page, "end");
  }
}

}  // namespace local_server
