// Names as players write them, drawn among others: one that tries to turn its text round, one
// under a heap of marks, an accent typed as a mark of its own, and scripts from far away.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "base/unicode.h"
#include "gallery/gallery.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "shell/canvas/common_canvas_manager.h"
#include "social/leaderboard/leaderboard_manager.h"
#include "social/lives/lives_manager.h"

namespace {

using gallery::Tour;
using gallery::Visit;
using hub::Hub;
using support::Network;

std::string UnderAHeapOfMarks() {
  std::string name = "Z";
  for (int i = 0; i < 30; ++i) name += "\u0301\u0316";
  return name + "oe Heap";
}

// From the top of the leaderboard down, with the player last, as players send them.
const std::array<std::string, 6> kSentNames{"\u202Emoc.elpmaxe\u202C evil",
                                            UnderAHeapOfMarks(),
                                            "Genevie\u0300ve Dupont",
                                            "प्रिया शर्मा",
                                            "สมชาย ใจดี",
                                            "김민준"};

const Tour kNamesTour("names", {.network = Network::kSocial}, [](Visit& game) {
  // The names as the game reads them from the server.
  std::array<std::string, kSentNames.size()> names;
  std::ranges::transform(kSentNames, names.begin(),
                         [](const std::string& sent) { return base::ReceivedName(sent); });
  game.RunFor(1s);
  const std::array<const char*, 4> samples{"sample-ada", "sample-bo", "sample-cy", "sample-di"};
  for (std::size_t i = 0; i < samples.size(); ++i) {
    Hub().FriendStore.GetFriend(samples[i])->SetFriendName(names[i]);
  }
  game.Tap("Leaderboard");
  game.RunFor(0.8s);

  auto& ranking = *engine::OnMainCamera<social::LeaderboardManager>();
  records::FriendList ranked = ranking.GetFriendList();
  for (const std::string& name : std::span(names).subspan(samples.size())) {
    auto person = std::make_shared<records::Friend>(records::Gender{}, name, "owl", "");
    person->Level = "World-2,Level-24";
    ranked.push_back(std::move(person));
  }
  for (const auto& person : ranked) {
    const auto place = std::ranges::find(names, person->FriendName()) - names.begin();
    person->Money = std::to_string(100 * (names.size() - place));
  }
  std::ranges::stable_sort(ranked, std::greater{},
                           [](const auto& person) { return std::atoi(person->Money.c_str()); });
  ranking.SetFriendList(std::move(ranked));
  game.RunFor(0.3s);
  game.Shot("ranking");

  // The slides of friends to ask for a life shorten each name.
  game.Back();
  social::LivesManager::Instance().DecreaseLife();
  game.OpenLevel(0, 8);
  auto& panels = shell::CommonCanvasManager::Instance().node().Get<puzzle::RetryAndAFHController>();
  panels.OpenRetryPanel();
  panels.OpenAskForHelpPanel();
  game.Tap("AFLButton", 1);
  game.Shot("slides");
});

// A message from the server that wraps over several lines, in Hebrew with English names in it.
const Tour kMixedMessage("mixed-message", {.network = Network::kSocial}, [](Visit& game) {
  game.RunFor(1s);
  game.server().Announce({.message = "שלום לך Dan ועוד שלום! המשחק ייסגר הלילה לשעה אחת בלבד, ואז "
                                     "Dream Villa תחזור עם עולם חדש, Robo Charge עם שלבים חדשים.",
                          .heading = "חדשות Tazumo לשבוע"});
  game.RunUntilShown("חדשות Tazumo לשבוע");
  game.Shot("admin-message");
});

}  // namespace
