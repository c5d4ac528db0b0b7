// Small rules about addresses, links and the network that the hub and the screens share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/jid.h"
#include "records/login_type.h"

namespace state {

class Util {
 public:
  // By the address's domain; without an address, by the stored account ids.
  static records::LoginType GetLoginType(const std::optional<records::Jid>& jid);
  static bool IsGuestUser(const std::optional<records::Jid>& jid);
  static bool IsGuestUser(std::string_view jid);
  static bool IsFacebookUser(const std::optional<records::Jid>& jid);

  // What follows the last "/". Pass it through FileHelper::PathIn before it names a file.
  static std::string ExtractFileName(std::string_view path);
  // Undoes the escapes of a link's query, where "+" stands for a space.
  static std::string DecodeUrl(std::string_view text);

  // Asks the platform. DeviceNetworkInformation holds what the game last learned.
  static bool IsNetworkAvailable();
  static void StartMonitoringNetwork();

  // A picture over everything, which stays through changes of scene until it is hidden.
  static void ShowSceneLoadingDialog();
  static void HideSceneLoadingDialog();

  static void Log(std::string_view message);
  static void Log(std::string_view first, std::string_view second);
};

// A social-network player's node is that player's id behind a prefix.
class JidTOidConvertor {
 public:
  static constexpr std::string_view FACEBOOK_ID_PREFIX = "fb_";

  static bool isFacebookId(std::string_view node) { return node.starts_with(FACEBOOK_ID_PREFIX); }
  static bool isFacebookId(const std::optional<records::Jid>& jid);
  static std::string getIdFromNode(std::string_view node);
  // Empty without an address.
  static std::string getIdFromJabberId(const std::optional<records::Jid>& jid);
};

}  // namespace state
