/*
 * Copies the signed-in user's picture, name, gems and solved-level count into the header's
 * widgets, then signals that they are fresh.
 */
#include "shell/canvas/main_activity.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/ui/label.h"
#include "records/current_user.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/player_facts.h"
#include "state/ports.h"

namespace shell {
namespace {

constexpr std::size_t kLongestName = 20;

}  // namespace

void MainActivity::AssignCurrentUser(std::string_view caller) {
  const auto user = state::SignedInUser();
  if (!user) {
    base::LogError("current user is null, calling method: {}", caller);
    return;
  }

  Guarded([&] {
    CommonCanvasManager::Instance().ShowAvatar(*UserAvatar, user->AvatarImage());
    // An empty name leaves the label as it was; ClearUserImage is what blanks it.
    if (const std::string& name = user->GuestDisplayName(); !name.empty()) {
      UserName->SetText(base::Shorten(name, kLongestName, kLongestName, "..."));
    }
    UserGems->SetText(std::to_string(user->Money()));
    const auto solved = LevelsSolved();
    // No count yet gives a blank label, which differs from a known count of 0.
    UserLevel->SetText(solved ? std::to_string(*solved) : "");
    // Raised last, so that listeners find the widgets already filled.
    OnAssignCurrentUserSuccess.Raise();
  });
}

void MainActivity::ClearUserImage() {
  CommonCanvasManager::Instance().ShowAvatar(*UserAvatar, nullptr);
  UserName->SetText("");
}

}  // namespace shell
