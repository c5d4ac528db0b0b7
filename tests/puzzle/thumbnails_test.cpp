#include <filesystem>

#include "base/files.h"
#include "puzzle/playing.h"
#include "puzzle/thumbnails/screen_capture_manager.h"
#include "state/app_data.h"

namespace puzzle {
namespace {

class Thumbnails : public Playing {
 protected:
  bool Make(const std::string& id, const std::string& question) {
    camera.CreatePuzzleTex(id, question);
    game.RunFor(0.3s);
    return camera.GetPuzzleTex(id) != nullptr;
  }

  ScreenCaptureManager& camera = engine::FindByName("ThumbnailCamera")->Get<ScreenCaptureManager>();
  const std::string mined = support::ListedLevel(2, 8).Question;
};

TEST_F(Thumbnails, AreMadeOneAtATimeAsJpegFiles) {
  camera.CreatePuzzleTex("first", mined);
  EXPECT_FALSE(Make("second", mined));
  EXPECT_TRUE(Make("second", mined));
  const auto file = base::ReadFile(state::AppData::PUZZLE_IMAGE_DIRECTORY() + "/first.jpg");
  EXPECT_TRUE(file.value().starts_with("\xFF\xD8"));
}

TEST_F(Thumbnails, NoFailureBlocksTheNextOne) {
  EXPECT_FALSE(Make("broken", "111,0"));
  EXPECT_FALSE(Make("../outside", mined));
  EXPECT_FALSE(base::FileExists(game.DataFolder() + "/outside.jpg"));
  std::filesystem::create_directories(state::AppData::PUZZLE_IMAGE_DIRECTORY() + "/blocked.jpg/x");
  EXPECT_FALSE(Make("blocked", mined));

  camera.CreatePuzzleTex("interrupted", mined);
  Open(2, 4);
  EXPECT_FALSE(camera.GetPuzzleTex("interrupted"));
  WinLevel(game);  // On the cubes that bore the thumbnail's mine and shield.
  game.Back();
  EXPECT_TRUE(Make("interrupted", mined));
}

}  // namespace
}  // namespace puzzle
