#include "state/device/image_helper.h"

#include "base/service.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"

namespace state {

void ImageHelper::DownloadImage(const std::string& link) {
  download_ = base::Use<platform::Http>().Get(link);
}

void ImageHelper::Update() {
  if (!download_ || !download_->IsDone()) return;
  if (const auto& response = download_->Response(); response.Ok()) {
    FileHelper::WriteAllBytes(AppData::GIFTS_IMAGE(), response.body);
  }
  download_.reset();
}

}  // namespace state
