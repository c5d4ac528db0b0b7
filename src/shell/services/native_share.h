#pragma once

#include "shell/services/mono_singleton.h"

namespace shell {

// Shares the invitation to the game, in the words of the server's settings.
class NativeShare : public MonoSingleton<NativeShare> {
 public:
  void NativeSharing();
  void WhatsappSharing();
};

}  // namespace shell
