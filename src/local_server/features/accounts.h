// Players' accounts: who they are, their passwords, their pictures and their purses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "local_server/game.h"
#include "records/login_type.h"

namespace local_server {

struct Credentials {
  records::LoginType type;
  std::string user;
  std::string password;
};

struct Account {
  // All social-network players are each other's friends, and nobody else has any.
  bool IsSocial() const { return type == records::LoginType::FACEBOOK; }

  AccountId id = 0;
  std::string node;  // Also the user id that other players know.
  records::LoginType type{};
  std::string name;
  std::string gender;
  std::string avatar;        // The stock picture.
  std::string picture_hash;  // Of an uploaded one; empty when there is none.
  Purse purse;
};

std::string DomainOf(const Game& game, records::LoginType type);
std::string JidOf(const Game& game, const Account& account);

Account CreateAccount(Game& game, records::LoginType type, const std::string& node);
Account LoadAccount(Game& game, AccountId id);
std::optional<Account> FindAccount(Game& game, records::LoginType type, const std::string& node);
std::vector<Account> AccountsOfType(Game& game, records::LoginType type);
// These refuse when there is no such player. An address may be a Jid or a bare user id.
Account AccountAt(Game& game, const Account& asker, const std::string& address);
Account FriendOf(Game& game, const Account& player, const std::string& user_id);

// Only a salted hash is kept. An account without a password, as a sample's is, matches none.
void SetPassword(Game& game, AccountId account, const std::string& password);
bool HasPassword(Game& game, AccountId account, const std::string& password);

void SetPicture(Game& game, AccountId account, const std::string& bytes);
// These speak of the uploaded picture, or else the stock one.
std::string PictureOf(Game& game, const Account& account);
std::string PictureAddressOf(const Game& game, const Account& account);
std::string PictureHashOf(const Account& account);
// Empty when there is none.
std::string ProfilePicture(Game& game, const std::string& user_id);
std::string UploadedPicture(Game& game, const std::string& hash);

// Adds `change`, whose members may be negative, and pushes the result. Refuses to overdraw.
void ChangePurse(Game& game, AccountId account, const Purse& change);
void PushPurse(Game& game, AccountId account);

}  // namespace local_server
