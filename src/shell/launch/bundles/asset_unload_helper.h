#pragma once

#include "engine/render/unload.h"
#include "shell/services/mono_singleton.h"

namespace shell {

// Frees memory now and then: a list passes its row's index, and a screen that is done passes 0.
class AssetUnloadHelper : public MonoSingleton<AssetUnloadHelper> {
 public:
  static constexpr int divider = 5;

  void UnloadUnusedAsset(int value) const {
    if (value % divider == 0) render::UnloadUnusedAssets();
  }
};

}  // namespace shell
