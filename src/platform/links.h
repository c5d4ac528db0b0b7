// Links that leave the game, and the one that the game was started with.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Hands an http, https or mailto link to the player's browser or mail program. Links may come
  // from a server, so any other kind is logged and refused.
  bool Open(const std::string& link);

 private:
  virtual bool Launch(const std::string& link) = 0;
};

std::unique_ptr<LinkOpener> MakeDesktopLinkOpener();

// The deep link that waits to be acted on. On a desktop it comes from the command line.
class PendingDeepLink {
 public:
  explicit PendingDeepLink(std::string link = {}) : link_(std::move(link)) {}

  // Empty when there is none.
  const std::string& Get() const { return link_; }
  void Set(std::string link) { link_ = std::move(link); }
  void Clear() { link_.clear(); }

 private:
  std::string link_;
};

}  // namespace platform
