/*
 * Shows an icon from its saved file or downloads it. Show leaves the address in wanted_ only if
 * the file did not do, and Download fetches that address, shows the bytes and saves them for next
 * time.
 */
#include "shell/widgets/achievement_icon.h"

#include "base/files.h"
#include "base/log.h"
#include "base/service.h"
#include "engine/ui/image.h"
#include "platform/http.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"
#include "state/util/util.h"

namespace shell {
namespace {

using state::FileHelper;

constexpr auto kRetryDelay = 3s;

// Nothing for an address that does not end in a file name.
std::optional<std::string> FileFor(const std::string& url) {
  const std::string name = state::Util::ExtractFileName(url);
  if (!base::IsPlainFileName(name)) return std::nullopt;
  return state::AppData::ACHIEVEMENT_IMAGES_DIRECTORY() + "//" + name;
}

}  // namespace

void AchievementIcon::Show(std::string url) {
  auto& image = node().Get<ui::Image>();
  image.SetSprite(placeholder);
  // The old download reads wanted_ between its waits, so it has to stop before the address
  // changes.
  downloading_.Stop();
  wanted_.clear();

  const auto file = FileFor(url);
  if (file && image.ShowEncoded(base::ReadFile(*file).value_or(""))) return;
  wanted_ = std::move(url);
  // On a node that is not running the address just waits in wanted_ until OnEnable starts the
  // download.
  if (Running()) OnEnable();
}

void AchievementIcon::OnEnable() {
  if (!wanted_.empty()) Restart(downloading_, Download());
}

engine::Routine AchievementIcon::Download() {
  platform::HttpResponse response;
  for (;;) {
    const auto request = base::Use<platform::Http>().Get(wanted_);
    while (!request->IsDone()) co_await engine::NextFrame();
    response = request->Response();
    if (response.Ok()) break;
    base::LogWarning("{} :pic download error 4{}", response.error, wanted_);
    co_await engine::Wait(kRetryDelay);
  }

  // Emptied before the bytes are tried, so an answer that is no picture is not fetched again at
  // the next OnEnable.
  const auto file = FileFor(std::exchange(wanted_, {}));
  if (node().Get<ui::Image>().ShowEncoded(response.body) && file) {
    FileHelper::CreateFolder(state::AppData::ACHIEVEMENT_IMAGES_DIRECTORY());
    FileHelper::WriteAllBytes(*file, response.body);
  }
}

}  // namespace shell
