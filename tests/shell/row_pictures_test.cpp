/*
 * Checks how rows fetch icons from a fake web server and build level thumbnails, and what each
 * leaves behind. Time is run by hand so that retries and late results fall at known moments.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "art/ui/widgets.h"
#include "engine/render/image.h"
#include "engine/scene/find.h"
#include "shell/widgets/level_thumbnail.h"
#include "shell/widgets/web_picture.h"
#include "state/app_data.h"
#include "support/fake_network/fake_http.h"
#include "support/game/board.h"

namespace shell {
namespace {

class RowPictures : public testing::Test {
 protected:
  // Declared first because members are built in order: the image below needs the scene that the
  // driver sets up.
  support::GameDriver game;
  support::FakeHttp web;
  ui::Image& image = art::Image(art::Canvas(engine::SceneRoot(), "Row"), {});
};

TEST_F(RowPictures, AnIconIsAskedForUntilItComesAndThenReadFromItsFile) {
  const std::string url = "http://icons.example/late.png";
  auto& icon = AddGoalIcon(image, {});
  icon.Show(url);
  game.RunFor(7s);
  // The address is not served yet, so the icon keeps asking: three requests within 7 s.
  EXPECT_EQ(web.requested.size(), 3);
  web.Serve(url, render::EncodePng({4, 4}));
  game.RunUntil([&] { return image.sprite.texture != nullptr; });

  web.requested.clear();
  icon.Show(url);
  // No frame has run since Show(), so the picture must have come from the file straight away.
  EXPECT_TRUE(image.sprite);
  EXPECT_TRUE(web.requested.empty());
}

TEST_F(RowPictures, NeitherRubbishNorAPathIsCached) {
  const std::string folder = state::AppData::ACHIEVEMENT_IMAGES_DIRECTORY();
  web.Serve("http://icons.example/rubbish.png", "<html>");
  web.Serve("http://icons.example/good.png", render::EncodePng({4, 4}));
  auto& icon = AddGoalIcon(image, {});
  icon.Show("http://icons.example/rubbish.png");
  game.RunFor(0.1s);
  // The second argument names the file to keep the picture under. A name that leads out of the
  // folder is refused, yet the picture is still shown.
  icon.Show("http://icons.example/good.png", "../outside.png");
  game.RunFor(0.1s);
  EXPECT_TRUE(image.sprite);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_FALSE(std::filesystem::exists(folder + "/../outside.png"));
}

TEST_F(RowPictures, AReusedRowNeverGetsTheThumbnailOfItsFormerLevel) {
  const std::string question = support::ListedLevel(0, 0).Question;
  auto& thumbnail = image.node().Add<LevelThumbnail>();
  thumbnail.Show("good", question);
  // Leaves the first thumbnail still under way, so that its result turns up after the row has
  // moved on to another level.
  game.RunFor(0.15s);
  thumbnail.Show("broken", "no level");
  game.RunFor(2s);
  EXPECT_FALSE(image.sprite);

  thumbnail.Show("good", question);
  // The abandoned result was kept, so asking for it again shows it without any wait.
  EXPECT_TRUE(image.sprite);
}

}  // namespace
}  // namespace shell
