// Friends whose names make a list too large to read: the game goes on with what did come, each
// screen says what it can, and the player is told once.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "challenges/challenge_row.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/widgets/friend_picture.h"
#include "social/alerts/alert_callback.h"
#include "support/game/game_driver.h"
#include "support/temp_folder.h"

namespace journeys {
namespace {

using support::GameDriver;
using support::Network;

constexpr char kTooLarge[] = "One of your lists was too large to show, so it is left out for now.";

// `count` friends of names `name_size` bytes long. Bruno challenges the player and Di asks for a
// life, as they greet every newcomer.
std::string Friends(int count, std::size_t name_size) {
  const nlohmann::json data =
      nlohmann::json::parse(base::ReadFile(base::AssetPath("server/starting_data.json")).value());
  nlohmann::json samples = nlohmann::json::array();
  for (const auto& sample : data["samples"]) {
    if (sample["node"] == "sample-bo" || sample["node"] == "sample-di") samples.push_back(sample);
  }
  // Their favourites were among the levels of the others.
  for (auto& sample : samples) sample.erase("favourites");
  for (int i = 0; samples.size() < static_cast<std::size_t>(count); ++i) {
    samples.push_back({{"node", fmt::format("sample-{}", i)}});
  }
  for (std::size_t i = 0; auto& sample : samples) {
    sample["name"] = std::string(name_size, static_cast<char>('a' + i++ % 26));
  }
  return nlohmann::json{{"samples", samples}}.dump();
}

int Told(const GameDriver& game) {
  return static_cast<int>(std::ranges::count_if(
      game.Texts(), [](const std::string& text) { return text == kTooLarge; }));
}

// Ten friends of a megabyte each make a friend list and a leaderboard past the bound of a stanza:
// what forty such friends cost the game, for a quarter of the server's work.
TEST(RefusedLists, AFriendListTooLargeCostsOnlyItselfAndIsToldOnce) {
  const support::TempFolder folder;
  GameDriver game({.network = Network::kSocial, .folder = folder.path()});
  game.RunUntil([&] { return !game.TextOf("UserName").empty(); });
  const std::string name = game.TextOf("UserName");

  // The same device on a server where its friends have grown.
  game.Quit();
  game.StopServer();
  std::filesystem::remove_all(folder / "server");
  game.setup.server_data = Friends(10, 1 << 20);
  game.StartServer();
  game.Start();
  game.RunUntilShown(kTooLarge);
  EXPECT_EQ(game.TextOf("UserName"), name);

  // Bruno's challenge counts on the badge, and its row shows his card's picture. No list or alert
  // names him, so it shows its level alone, and opens no profile.
  game.RunUntil([&] { return game.TextOf("ChallengeCount") == "1"; });
  game.Tap("Challenges");
  game.RunUntilShown("Accept");
  EXPECT_TRUE(game.CanTap("Accept"));
  const auto* bruno = engine::FindComponent<challenges::ChallengeRow>();
  ASSERT_NE(bruno, nullptr);
  EXPECT_FALSE(bruno->CreatorName->node().Active());
  EXPECT_FALSE(bruno->UserDP->tap_opens_profile);
  const auto& his_picture = bruno->UserDP->node().Get<ui::Image>().sprite.texture;
  game.RunUntil(
      [&] { return his_picture != shell::CommonCanvasManager::Instance().DefaultUserDPSprite; });
  game.Back();

  // Di's request for a life names her, with her picture, though no list did.
  game.Tap("Alerts");
  game.RunUntilShown("DONATE ONE");
  const engine::Node* asked = engine::FindByName("ask-sample-di");
  ASSERT_NE(asked, nullptr);
  const auto* di = asked->FindBelow<social::AlertCallback>();
  ASSERT_NE(di, nullptr);
  EXPECT_THAT(di->UserName->Text(), testing::StartsWith("bbbbbbbb"));
  EXPECT_TRUE(di->UserName->node().Active());
  const auto& picture = di->UserDP->node().Get<ui::Image>().sprite.texture;
  game.RunUntil(
      [&] { return picture != shell::CommonCanvasManager::Instance().DefaultUserDPSprite; });
  game.Back();

  // The picker, which waits for the leaderboard that was refused too, says it has nobody.
  game.RunFor(1s);
  game.Tap("Invite");
  game.RunUntilShown("There is nobody to invite just now.");
  game.Back();
  game.RunFor(10s);
  EXPECT_EQ(Told(game), 0);
}

// Six hundred friends of 15 KB come in two pages of the friend list, but not as one leaderboard.
TEST(RefusedLists, ALeaderboardTooLargeShowsItsFailure) {
  GameDriver game({.network = Network::kSocial, .server_data = Friends(600, 15 << 10)});
  game.Tap("Leaderboard");
  game.RunUntilShown("The ranking cannot be shown just now.");
  EXPECT_FALSE(game.Shows("No ranking to show yet."));
}

}  // namespace
}  // namespace journeys
