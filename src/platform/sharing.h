// Passes a text on to another app. Reach it with base::Use<platform::Sharing>().
#pragma once

#include <string>

namespace platform {

struct SharedMessage {
  std::string subject;
  std::string body;
  // For a sheet that shows something other than an invitation: its title and what it asks of the
  // player. Empty for sharing's own.
  std::string title;
  std::string note;
};

class Sharing {
 public:
  virtual ~Sharing() = default;

  // Lets the player choose among `apps`, which are separated by commas.
  virtual void ShowSheet(const std::string& apps, const SharedMessage& message) = 0;
  // Straight to one app. False when it could not be handed over.
  virtual bool SendTo(const std::string& package, const SharedMessage& message) = 0;
};

inline constexpr char kWhatsappPackage[] = "com.whatsapp";

}  // namespace platform
