// Fetches the gift picture into the data folder. Its owner calls Update once a frame.
#pragma once

#include <memory>
#include <string>

#include "platform/http.h"

namespace state {

class ImageHelper {
 public:
  void DownloadImage(const std::string& link);
  // Saves the picture once it has arrived; a failed download is dropped in silence.
  void Update();

 private:
  std::unique_ptr<platform::HttpRequest> download_;
};

}  // namespace state
