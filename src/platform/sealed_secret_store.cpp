/*
 * Keeps secrets in memory and mirrors them to a file in which each value is sealed separately.
 * Construction loads the key first, then opens each line with it. A Set that changes something
 * rewrites the whole file through Write, unless a file that could not be read has blocked writing.
 * Get answers from memory alone.
 */
#include "platform/sealed_secret_store.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/data_folder_notices.h"

namespace platform {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

enum Direction { kOpen = 0, kSeal = 1 };

// AES-256-GCM, bound to the secret's name so that values cannot be swapped. Sealing fills `tag`
// and opening checks it.
std::optional<std::string> RunCipher(Direction direction, std::string_view key,
                                     std::string_view nonce, std::string_view name,
                                     std::string_view input, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  // GCM adds no padding, so the output is as long as the input.
  std::string output(input.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int size = 0;
  // One helper serves both directions: opening reads the expected tag from the string and sealing
  // writes into it, so it must already hold kTagSize bytes.
  const auto pass_tag = [&](int control) {
    return EVP_CIPHER_CTX_ctrl(cipher, control, kTagSize, tag.data()) == 1;
  };
  // The order matters. The name goes in with no output buffer, which makes it authenticated but
  // not encrypted. The expected tag must be set before the final step, which does the check, while
  // a new tag exists only after it. A failed check yields nullopt, so the unverified output is
  // dropped.
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), direction) &&
      EVP_CipherUpdate(cipher, nullptr, &size, Bytes(name), static_cast<int>(name.size())) &&
      EVP_CipherUpdate(cipher, out, &size, Bytes(input), static_cast<int>(input.size())) &&
      (direction == kSeal || pass_tag(EVP_CTRL_GCM_SET_TAG)) &&
      EVP_CipherFinal_ex(cipher, out + size, &size) &&
      (direction == kOpen || pass_tag(EVP_CTRL_GCM_GET_TAG));
  return done ? std::optional(output) : std::nullopt;
}

// The nonce, the tag, then the cipher text.
std::string Seal(std::string_view key, std::string_view name, std::string_view secret) {
  // GCM must not use a nonce twice under one key, so each sealing draws its own, even for an
  // unchanged secret.
  const std::string nonce = base::RandomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const auto sealed = RunCipher(kSeal, key, nonce, name, secret, tag);
  if (!sealed) throw std::runtime_error("the cipher is not available");
  return nonce + tag + *sealed;
}

std::optional<std::string> Open(std::string_view key, std::string_view name,
                                std::string_view sealed) {
  // The shortest valid value is 12 + 16 = 28 bytes, which is an empty secret. Anything shorter
  // would make the substr calls below cut wrongly or throw.
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  std::string tag(sealed.substr(kNonceSize, kTagSize));
  return RunCipher(kOpen, key, sealed.substr(0, kNonceSize), name,
                   sealed.substr(kNonceSize + kTagSize), tag);
}

}  // namespace

SealedSecretStore::SealedSecretStore(const std::string& folder)
    : key_path_(folder + "/secrets.key"), secrets_path_(folder + "/secrets.txt") {
  LoadSealingKey();
  LoadSecrets();
}

std::optional<std::string> SealedSecretStore::Get(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  const auto found = secrets_.find(key);
  if (found == secrets_.end()) return std::nullopt;
  return found->second;
}

// Writes only when something differs from the file. After a failed write unwritten_ stays true, so
// setting even the same value again retries.
void SealedSecretStore::Set(std::string_view key, std::string secret) {
  base::HideFromLog(secret);
  const std::lock_guard lock(mutex_);
  const auto [entry, added] = secrets_.try_emplace(std::string(key), secret);
  if (added || entry->second != secret) unwritten_ = true;
  entry->second = std::move(secret);
  if (unwritten_ && may_write_) Write();
}

void SealedSecretStore::LoadSealingKey() {
  const auto stored = ReadIfPresent(key_path_);
  // Without a stored key of the right size, a random one serves in memory, and reaches the disk
  // only with the first Write.
  sealing_key_stored_ = stored && stored->size() == kKeySize;
  sealing_key_ = sealing_key_stored_ ? *stored : base::RandomBytes(kKeySize);
}

// A line is a name and its sealed secret, both percent-encoded, with a space between them.
void SealedSecretStore::LoadSecrets() {
  for (const auto& line : base::Split(ReadIfPresent(secrets_path_).value_or(""), '\n')) {
    if (line.empty()) continue;
    const auto fields = base::Split(line, ' ');
    const std::string name = base::PercentDecode(fields.front());
    if (const auto secret = Open(sealing_key_, name, base::PercentDecode(fields.back()))) {
      base::HideFromLog(*secret);
      secrets_[name] = *secret;
    } else {
      base::LogWarning("An entry of {} cannot be opened", secrets_path_);
      // Kept in its encoded form, so that Write can put it back unchanged.
      unopened_.push_back(line);
    }
  }
  // The key is not the one that they were sealed with. Once that is back, they open again.
  if (secrets_.empty() && !unopened_.empty()) Note(DataFolderNotice::kSignInUnopened);
}

std::optional<std::string> SealedSecretStore::ReadIfPresent(const std::string& path) {
  auto bytes = base::ReadFile(path);
  // A file that does not exist is a normal first start; only one that exists but cannot be read
  // stops writing.
  if (!bytes && base::FileExists(path)) {
    base::LogError("Cannot read {}; new secrets will not be kept", path);
    Note(DataFolderNotice::kNotKept);
    may_write_ = false;
  }
  return bytes;
}

void SealedSecretStore::Write() {
  try {
    // The key goes to disk before anything sealed with it. The other way round, a failure between
    // the two would leave secrets that no stored key opens.
    if (!sealing_key_stored_) {
      base::ReplaceFile(key_path_, sealing_key_, base::FileAccess::kOwnerOnly);
      sealing_key_stored_ = true;
    }
    std::string text;
    for (const auto& line : unopened_) text += line + '\n';
    for (const auto& [name, secret] : secrets_) {
      text += fmt::format("{} {}\n", base::PercentEncode(name),
                          base::PercentEncode(Seal(sealing_key_, name, secret)));
    }
    base::ReplaceFile(secrets_path_, text, base::FileAccess::kOwnerOnly);
    // Reached only once both files are replaced, as a throw skips it.
    unwritten_ = false;
  } catch (const std::runtime_error& error) {
    base::LogError("Cannot save the protected store: {}", error.what());
    Note(DataFolderNotice::kNotKept);
  }
}

}  // namespace platform
