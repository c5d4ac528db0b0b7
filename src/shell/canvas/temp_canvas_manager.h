#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace shell {

// The result screen's way to the store and the share sheet.
class TempCanvasManager : public engine::Component {
 public:
  void OnStoreButtonClicked(std::string_view type);
  void OnShareButtonClicked();
};

}  // namespace shell
