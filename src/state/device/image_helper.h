// Fetches the gift picture into the data folder.
#pragma once

#include <string>

namespace engine {
class Component;
}

namespace state {

class ImageHelper {
 public:
  // The download ends with `owner`. One that fails is dropped in silence.
  static void DownloadImage(engine::Component& owner, const std::string& link);
};

}  // namespace state
