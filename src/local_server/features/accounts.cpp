/*
 * Keeps players in the accounts table and turns its rows into Account values. An Account is a copy
 * taken when the row was read, so code that changes the database reloads it before relying on the
 * new values. Lookups go by node and login type together, since the same node may exist under
 * several types. Uploaded pictures lie in a table of their own and are reached through the hash on
 * the account. Purse changes are checked, written and then pushed to the player.
 */
#include "local_server/features/accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "base/crypto.h"
#include "base/files.h"
#include "local_server/request.h"
#include "xmpp/xml/base64.h"

namespace local_server {
namespace {

using records::LoginType;

// Modest, since the passwords are made by the game and never chosen by a person.
constexpr int kHashRounds = 2000;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kHashSize = 32;

// Gives 64 hex digits for the 32 bytes of PBKDF2-HMAC-SHA256. The salt goes in as the hex text
// that is stored, not as the bytes behind it, so SetPassword and HasPassword must both pass it in
// that form. The rounds, size and digest are not stored beside the hash: changing one of them
// makes existing passwords stop matching.
std::string HashPassword(const std::string& password, const std::string& salt) {
  std::string hash(kHashSize, '\0');
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                         reinterpret_cast<const unsigned char*>(salt.data()),
                         static_cast<int>(salt.size()), kHashRounds, EVP_sha256(), kHashSize,
                         reinterpret_cast<unsigned char*>(hash.data()))) {
    throw std::runtime_error("Cannot hash a password");
  }
  return base::ToHex(hash);
}

// Needs a row with the whole set of account columns, hence the "SELECT *" and "RETURNING *" of the
// callers. A type name that does not parse throws. The purse is filled by position, so its order
// must follow the members of Purse.
Account ReadAccount(const Row& row) {
  return {.id = row.Int("id"),
          .node = row.Text("node"),
          .type = base::ParseEnum<LoginType>(row.Text("type")).value(),
          .name = row.Text("name"),
          .gender = row.Text("gender"),
          .avatar = row.Text("avatar"),
          .picture_hash = row.Text("picture_hash"),
          .purse = {row.Int("gems"), row.Int("first_step"), row.Int("solve"), row.Int("max_life")}};
}

std::string StockPicturePath(const Account& account) {
  return "/avatars/" + account.avatar + ".png";
}

}  // namespace

// Social-network players have the plain domain, the others a prefix: for the domain "host", a
// guest is at "guest.host". AccountAt compares against these same strings to tell the types apart.
std::string DomainOf(const Game& game, LoginType type) {
  if (type == LoginType::FACEBOOK) return game.domain;
  return (type == LoginType::GUEST ? "guest." : "google.") + game.domain;
}

std::string JidOf(const Game& game, const Account& account) {
  return account.node + '@' + DomainOf(game, account.type);
}

// The number counts only accounts with a salt, which SetPassword gives, so accounts without a
// password use up no numbers. The new account has no password until SetPassword is called for it.
Account CreateAccount(Game& game, LoginType type, const std::string& node) {
  const auto& [gems, first_step, solve, max_life] = game.data.purse;
  const auto& avatars = game.data.avatars;
  const auto number = 1 + game.db.SelectInt("SELECT count(*) FROM accounts WHERE salt != ''");
  const std::string name =
      (type == LoginType::GUEST ? "Guest " : "Player ") + std::to_string(number);
  // Avatars go round in turn: with 3 of them, number 5 takes index (5 - 1) % 3 = 1, the second. An
  // empty list must be caught first, as the remainder by 0 is undefined.
  const std::string avatar = avatars.empty() ? "" : avatars[(number - 1) % avatars.size()];
  return ReadAccount(*game.db.SelectOne(
      "INSERT INTO accounts (node, type, name, avatar, gems, first_step, solve, max_life) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING *",
      {node, base::NameOf(type), name, avatar, gems, first_step, solve, max_life}));
}

// The id must exist; a missing row makes value() throw.
Account LoadAccount(Game& game, AccountId id) {
  return ReadAccount(game.db.SelectOne("SELECT * FROM accounts WHERE id = ?", {id}).value());
}

std::optional<Account> FindAccount(Game& game, LoginType type, const std::string& node) {
  const auto row = game.db.SelectOne("SELECT * FROM accounts WHERE node = ? AND type = ?",
                                     {node, base::NameOf(type)});
  return row ? std::optional(ReadAccount(*row)) : std::nullopt;
}

std::vector<Account> AccountsOfType(Game& game, LoginType type) {
  std::vector<Account> accounts;
  for (const Row& row :
       game.db.Select("SELECT * FROM accounts WHERE type = ? ORDER BY id", {base::NameOf(type)})) {
    accounts.push_back(ReadAccount(row));
  }
  return accounts;
}

// For a bare id the asker's own type is tried first, so a guest who names a node that exists under
// two types gets the guest. For a full Jid the domain decides, and types with another domain are
// passed over. Trying the asker's type a second time later in the list changes nothing.
Account AccountAt(Game& game, const Account& asker, const std::string& address) {
  const records::Jid jid(address);
  const bool bare_id = jid.Node().empty();
  for (const LoginType type :
       {asker.type, LoginType::FACEBOOK, LoginType::GUEST, LoginType::GOOGLE}) {
    if (!bare_id && jid.Domain() != DomainOf(game, type)) continue;
    if (const auto found = FindAccount(game, type, bare_id ? address : jid.Node())) return *found;
  }
  throw Refusal("Unknown user");
}

Account FriendOf(Game& game, const Account& player, const std::string& user_id) {
  const Account other = AccountAt(game, player, user_id);
  if (!player.IsSocial() || !other.IsSocial() || other.id == player.id) {
    throw Refusal("Not a friend");
  }
  return other;
}

// A fresh salt is drawn at each call, so equal passwords give different hashes.
void SetPassword(Game& game, AccountId account, const std::string& password) {
  const std::string salt = base::ToHex(base::RandomBytes(kSaltSize));
  game.db.Run("UPDATE accounts SET salt = ?, password_hash = ? WHERE id = ?",
              {salt, HashPassword(password, salt), account});
}

bool HasPassword(Game& game, AccountId account, const std::string& password) {
  const Row row = game.db.SelectOne("SELECT * FROM accounts WHERE id = ?", {account}).value();
  const std::string& kept = row.Text("password_hash");
  const std::string given = HashPassword(password, row.Text("salt"));
  // The sizes must be equal before the comparison, which reads that many bytes from both. This is
  // also what refuses an account without a password: its kept hash is empty, the given one has 64
  // digits. CRYPTO_memcmp takes the same time wherever the first difference lies.
  return kept.size() == given.size() && CRYPTO_memcmp(kept.data(), given.data(), kept.size()) == 0;
}

// The hash is taken of the raw bytes, not of the base64 text, and becomes both the key for
// UploadedPicture and the last part of the picture's address.
void SetPicture(Game& game, AccountId account, const std::string& bytes) {
  game.db.Run("REPLACE INTO pictures VALUES (?, ?)",
              {account, xmpp::Base64::encodeToString(bytes)});
  game.db.Run("UPDATE accounts SET picture_hash = ? WHERE id = ?", {base::Md5Hex(bytes), account});
}

std::string PictureOf(Game& game, const Account& account) {
  if (!account.picture_hash.empty()) return UploadedPicture(game, account.picture_hash);
  return base::ReadFile(base::AssetPath("server/web" + StockPicturePath(account))).value_or("");
}

std::string PictureAddressOf(const Game& game, const Account& account) {
  const bool uploaded = !account.picture_hash.empty();
  return game.web_address +
         (uploaded ? "/pictures/" + account.picture_hash : StockPicturePath(account));
}

// For a stock picture this hashes the avatar's name, not the image. It still changes whenever the
// avatar does, but it finds nothing in UploadedPicture.
std::string PictureHashOf(const Account& account) {
  return account.picture_hash.empty() ? base::Md5Hex(account.avatar) : account.picture_hash;
}

std::string ProfilePicture(Game& game, const std::string& user_id) {
  auto account = FindAccount(game, LoginType::FACEBOOK, user_id);
  if (!account) account = FindAccount(game, LoginType::GUEST, user_id);
  return account ? PictureOf(game, *account) : "";
}

// Players who uploaded the same image share a hash, and either row will do, hence the LIMIT. A
// picture is found only while some account still carries its hash.
std::string UploadedPicture(Game& game, const std::string& hash) {
  const auto row = game.db.SelectOne(
      "SELECT base64 FROM pictures JOIN accounts ON id = account WHERE picture_hash = ? LIMIT 1",
      {hash});
  return row ? xmpp::Base64::decode(row->Text("base64")).value_or("") : "";
}

// The checks come before the UPDATE, so a refused change writes nothing. Holding 30 gems, a change
// of -30 passes and leaves 0, while -31 is refused.
void ChangePurse(Game& game, AccountId account, const Purse& change) {
  const Purse held = LoadAccount(game, account).purse;
  if (held.gems + change.gems < 0) throw Refusal("Insufficient gems");
  if (held.first_step + change.first_step < 0 || held.solve + change.solve < 0) {
    throw Refusal("Insufficient hints");
  }
  game.db.Run(
      "UPDATE accounts SET gems = gems + ?, first_step = first_step + ?, solve = solve + ?, "
      "max_life = max_life + ? WHERE id = ?",
      {change.gems, change.first_step, change.solve, change.max_life, account});
  PushPurse(game, account);
}

// Sends the totals as they now stand in the database, not the difference.
void PushPurse(Game& game, AccountId account) {
  const Purse purse = LoadAccount(game, account).purse;
  xmpp::XmlElement& query = game.lobby.Push(account, "tazu:iq:updatemoney", "set");
  Put(query, "money", purse.gems);
  Put(query, "max_life", purse.max_life);
  Put(query, "solve", purse.solve);
  Put(query, "first_step", purse.first_step);
}

}  // namespace local_server
