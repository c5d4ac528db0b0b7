/*
 * Offers the guest's present name as a placeholder over an empty field, and on OK stores the typed
 * name and closes the dialog.
 */
#include "shell/launch/edit_guest_name_manager.h"

#include "base/service.h"
#include "engine/ui/text_input.h"
#include "platform/preferences.h"
#include "records/current_user.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/main_activity.h"
#include "shell/canvas/string_literals.h"
#include "state/ports.h"

namespace shell {

void EditGuestNameManager::OnEnable() {
  if (const auto user = state::SignedInUser()) {
    GuestName->placeholder->SetText(user->GuestDisplayName());
  }
  // The field itself starts empty, so OK without typing is refused even though the placeholder
  // shows a name.
  GuestName->SetText("");
  ErrorText->SetVisible(false);
}

void EditGuestNameManager::OnDisable() { ErrorText->SetVisible(false); }

void EditGuestNameManager::OnOkClick() {
  const std::string name = GuestName->Text();
  ErrorText->SetVisible(name.empty());
  if (name.empty()) return;

  // With nobody signed in, the name still goes to the preferences.
  if (const auto user = state::SignedInUser()) user->SetGuestDisplayName(name);
  base::Use<platform::Preferences>().SetString(StringLiterals::GUEST_NAME, name);
  CommonCanvasManager::Instance().OnCloseButton(true);
  MainActivity::Instance().AssignCurrentUser("OnOkClick");
}

}  // namespace shell
