/*
 * Shows a level's saved picture or has the camera make one. Show and OnEnable try the saved
 * picture first; failing that, WaitForPic polls, asks for captures and looks for the result
 * through ShowSaved. A filled level_id_ means that work is still open.
 */
#include "shell/widgets/level_thumbnail.h"

#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "puzzle/thumbnails/screen_capture_manager.h"

namespace shell {
namespace {

using puzzle::ScreenCaptureManager;

constexpr auto kPollTime = 0.1s;
// A capture is lost when the camera is switched off meanwhile; a level that does not read, or a
// full disk, fails every time.
constexpr int kAttempts = 2;

}  // namespace

void LevelThumbnail::Show(std::string level_id, std::string question) {
  Clear();
  level_id_ = std::move(level_id);
  question_ = std::move(question);
  if (Running()) OnEnable();
}

void LevelThumbnail::Clear() {
  waiting_.Stop();
  level_id_.clear();
  node().Get<ui::Image>().SetSprite(placeholder);
}

void LevelThumbnail::OnEnable() {
  if (!level_id_.empty() && !ShowSaved()) Restart(waiting_, WaitForPic());
}

bool LevelThumbnail::ShowSaved() {
  const auto* camera = engine::FindComponent<ScreenCaptureManager>();
  auto picture = camera ? camera->GetPuzzleTex(level_id_) : nullptr;
  if (!picture) return false;
  node().Get<ui::Image>().SetSprite(std::move(picture));
  level_id_.clear();
  return true;
}

engine::Routine LevelThumbnail::WaitForPic() {
  for (int attempts = 0;;) {
    co_await engine::Wait(kPollTime, engine::Timeline::kReal);
    auto* camera = engine::FindComponent<ScreenCaptureManager>();
    // Without a camera level_id_ stays set, so the next OnEnable tries again.
    if (!camera || ShowSaved()) co_return;
    // Waiting for a capture under way uses up no attempt.
    if (camera->isSavingTex()) continue;
    // The first two idle polls each ask for a capture. The third gives up, but only after
    // ShowSaved has looked for the second one's result.
    if (++attempts > kAttempts) break;
    camera->CreatePuzzleTex(level_id_, question_);
  }
  level_id_.clear();
}

}  // namespace shell
