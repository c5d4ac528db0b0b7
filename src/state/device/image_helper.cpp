/*
 * Downloads a picture in a routine that looks once a frame whether the request is done, then
 * writes the body to the gift picture's path.
 */
#include "state/device/image_helper.h"

#include "base/service.h"
#include "engine/scene/component.h"
#include "platform/http.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"

namespace state {
namespace {

// Takes the link by value, since the routine outlives the caller's string.
engine::Routine SaveGiftPicture(std::string link) {
  const auto download = base::Use<platform::Http>().Get(link);
  while (!download->IsDone()) co_await engine::NextFrame();
  if (const auto& response = download->Response(); response.Ok()) {
    FileHelper::WriteAllBytes(AppData::GIFTS_IMAGE(), response.body);
  }
}

}  // namespace

void ImageHelper::DownloadImage(engine::Component& owner, const std::string& link) {
  owner.StartRoutine(SaveGiftPicture(link));
}

}  // namespace state
