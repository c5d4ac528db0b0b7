/*
 * Chooses the words shown for a presence: the user's own text if there is any, otherwise the
 * availability.
 */
#include "records/status.h"

#include "base/text.h"

namespace records {
namespace {

// Resource and text must both match, so a person who types "Online" in another program keeps it.
bool IsAutomatic(std::string_view resource, std::string_view text) {
  if (base::Contains(resource, "Psi") &&
      (text == "Online" || base::Contains(text, "Auto Status"))) {
    return true;
  }
  return base::Contains(resource, "Gaim") && text == "Sorry, I ran out for a bit!";
}

}  // namespace

std::string Status::TrimStatus(std::string_view text) {
  std::string trimmed;
  for (const char c : text) {
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and would
    // count as white space.
    if (static_cast<unsigned char>(c) > ' ') {
      trimmed += c;
    } else if (!trimmed.empty() && trimmed.back() != ' ') {
      trimmed += ' ';
    }
  }
  if (trimmed.ends_with(' ')) trimmed.pop_back();
  return trimmed;
}

std::string Status::ShowStatus() const {
  // Takes precedence over show, which may still hold an older value.
  if (!Available) return "Offline";
  switch (show) {
    case Show::SHOW_XA:
      return "Idle";
    case Show::SHOW_AWAY:
      return "Away";
    case Show::SHOW_DND:
      return "Busy";
    case Show::SHOW_CHAT:
      return "Chat";
    default:
      return "Available";
  }
}

std::string Status::QuietStatus() const {
  // Without a jid the text is never treated as automatic.
  return jid && IsAutomatic(jid->Resource(), status) ? "" : TrimStatus(status);
}

std::string Status::ExplicitStatus() const {
  return HasQuietStatus() ? QuietStatus() : ShowStatus();
}

}  // namespace records
