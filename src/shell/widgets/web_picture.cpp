/*
 * Shows a web picture from its cache file or by download. Show clears the old request, tries the
 * file and otherwise leaves the address in url_ for Download, which has DownloadPicture fetch the
 * bytes, then shows and caches them. AddGoalIcon sets up such a picture with a folder and a retry
 * pause.
 */
#include "shell/widgets/web_picture.h"

#include "base/files.h"
#include "base/log.h"
#include "base/service.h"
#include "base/text.h"
#include "engine/ui/image.h"
#include "platform/http.h"
#include "platform/server_settings.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"
#include "state/util/util.h"

namespace shell {

using state::FileHelper;

void WebPicture::Show(std::string url) {
  // The name is taken out before the address is moved away.
  const std::string file_name = state::Util::ExtractFileName(url);
  Show(std::move(url), file_name);
}

void WebPicture::Show(std::string url, std::string_view file_name) {
  Clear();
  if (!folder.empty() && !file_name.empty()) file_ = FileHelper::PathIn(folder, file_name);
  const auto cached = file_ ? base::ReadFile(*file_) : std::nullopt;
  if (cached && node().Get<ui::Image>().ShowEncoded(*cached)) return;
  // Anything but a web address leaves url_ empty, so the placeholder stays and OnEnable has
  // nothing to start.
  if (!base::IsWebAddress(url)) return;
  url_ = std::move(url);
  if (Running()) OnEnable();
}

void WebPicture::Clear() {
  downloading_.Stop();
  url_.clear();
  file_.reset();
  node().Get<ui::Image>().SetSprite(placeholder);
}

void WebPicture::OnEnable() {
  if (!url_.empty()) Restart(downloading_, Download());
}

engine::Routine WebPicture::Download() {
  std::string bytes;
  co_await DownloadPicture(url_, retry_delay, bytes);
  // Showing comes before saving, so bytes that do not decode never reach the folder.
  if (node().Get<ui::Image>().ShowEncoded(bytes) && file_) {
    FileHelper::CreateFolder(folder);
    FileHelper::WriteAllBytes(*file_, bytes);
  }
  // Cleared after a failure too, so enabling the node again does not repeat a download that was
  // given up.
  url_.clear();
}

std::string ProfilePictureAddress(const std::string& id) {
  return base::Use<platform::ServerSettings>().picture_url + "v2.2/" + base::PercentEncode(id) +
         "/picture?width=200&height=200";
}

// The address is taken by value because the routine uses it after suspending; `bytes` is a
// reference and must outlive the routine.
engine::Routine DownloadPicture(std::string url, std::optional<engine::Seconds> retry_delay,
                                std::string& bytes) {
  for (;;) {
    const auto request = base::Use<platform::Http>().Get(url);
    while (!request->IsDone()) co_await engine::NextFrame();
    const platform::HttpResponse& response = request->Response();
    if (response.Ok()) {
      bytes = response.body;
      co_return;
    }
    base::LogWarning("{} :pic download error {}", response.error, url);
    if (!retry_delay) co_return;
    co_await engine::Wait(*retry_delay);
  }
}

WebPicture& AddGoalIcon(engine::Node& node, ui::Sprite placeholder) {
  auto& icon = node.Add<WebPicture>();
  icon.placeholder = std::move(placeholder);
  icon.folder = state::AppData::ACHIEVEMENT_IMAGES_DIRECTORY();
  icon.retry_delay = 3s;
  return icon;
}

}  // namespace shell
