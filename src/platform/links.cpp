#include "platform/links.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "base/text.h"

namespace platform {
namespace {

bool IsMailLink(std::string_view link) {
  constexpr std::string_view kScheme = "mailto:";
  return base::EqualsIgnoreCase(link.substr(0, kScheme.size()), kScheme) &&
         std::ranges::none_of(link, [](unsigned char byte) { return std::iscntrl(byte); });
}

// The link goes to the desktop's opener as one argument, with no shell in between; since it
// starts with its scheme, it cannot be taken for an option.
class DesktopLinkOpener : public LinkOpener {
  bool Launch(const std::string& link) override {
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    base::LogWarning("Cannot open {}: {}", link, SDL_GetError());
    return false;
  }
};

}  // namespace

bool LinkOpener::Open(const std::string& link) {
  if (base::IsWebAddress(link) || IsMailLink(link)) return Launch(link);
  base::LogWarning("Not opening \"{}\": it is neither a web nor a mail link", link);
  return false;
}

std::unique_ptr<LinkOpener> MakeDesktopLinkOpener() {
  return std::make_unique<DesktopLinkOpener>();
}

}  // namespace platform
