/*
 * Lays a level out as real cubes before a camera, photographs it, and either returns the picture
 * as a texture or saves it as a JPEG under the level's id. LayOut replaces the previous cubes and
 * stops a running capture. GetPuzzleTex with an id reads a saved file; without one it photographs
 * whatever is laid out now, so CreatePuzzle has to come first.
 */
#include "puzzle/thumbnails/screen_capture_manager.h"

#include "art/board/view.h"
#include "art/worlds/sky.h"
#include "base/numbers.h"
#include "base/service.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "puzzle/board/cube.h"
#include "state/app_data.h"
#include "state/files/file_helper.h"

namespace puzzle {
namespace {

using state::FileHelper;

constexpr auto kExposure = 0.2s;
constexpr int kJpegQuality = 75;

std::optional<std::string> ThumbnailPath(const std::string& level_id) {
  const auto stem = FileHelper::PathIn(state::AppData::PUZZLE_IMAGE_DIRECTORY(), level_id);
  return stem ? std::optional(*stem + ".jpg") : std::nullopt;
}

}  // namespace

std::optional<int> ScreenCaptureManager::ToInt(std::string_view text) {
  return base::ParseInt(text);
}

render::TexturePtr ScreenCaptureManager::GetPuzzleTex(const std::string& level_id) const {
  const auto path = ThumbnailPath(level_id);
  if (!path || !FileHelper::Exists(*path)) return nullptr;
  return render::Texture::Decode(FileHelper::ReadAllBytes(*path).value_or(""));
}

render::TexturePtr ScreenCaptureManager::GetPuzzleTex() const {
  return render::Texture::FromImage(Photograph());
}

void ScreenCaptureManager::CreatePuzzleTex(const std::string& level_id, const std::string& puzzle) {
  // A request during a save is dropped, not queued, because LayOut would stop that save and swap
  // its cubes.
  if (isSavingTex()) return;
  const auto path = ThumbnailPath(level_id);
  // The path is checked first, so an id that gives none leaves the present cubes alone.
  if (path && LayOut(puzzle)) Restart(capturing_, Capture(*path));
}

void ScreenCaptureManager::CreatePuzzle(const std::string& puzzle) { LayOut(puzzle); }

void ScreenCaptureManager::DeleteOldPattern() {
  // Stopped before the cubes go, or the waiting routine would photograph a board without them.
  capturing_.Stop();
  for (const auto& cube : std::exchange(createdCubes, {})) {
    if (cube) GiveBackCube(*cube);
  }
}

bool ScreenCaptureManager::LayOut(const std::string& puzzle) {
  // The old board goes even when the new text can't be read, so a false result leaves no cubes.
  DeleteOldPattern();
  const auto level = ReadQuestion(puzzle);
  if (!level) return false;
  createdCubes = LayOutCubes(*level, *PatternHolder);
  art::FrameThumbnail(node().Get<engine::Camera>(), createdCubes);
  sky->Show(level->world);
  return true;
}

render::Image ScreenCaptureManager::Photograph() const {
  // The sky is active only while the picture is taken.
  sky->node().SetActive(true);
  auto picture =
      base::Use<render::Renderer>().Capture(node().Get<engine::Camera>(), kWidth, kHeight);
  sky->node().SetActive(false);
  return picture;
}

// The path is taken by value because the routine outlives the caller's string across the wait.
engine::Routine ScreenCaptureManager::Capture(std::string path) {
  co_await engine::Wait(kExposure);
  FileHelper::WriteAllBytes(path, render::EncodeJpeg(Photograph(), kJpegQuality));
}

}  // namespace puzzle
