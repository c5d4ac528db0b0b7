/*
 * Plays a win, a saved level, a server outage, a restart and two social logins' tokens, then
 * searches what was left behind for the secrets. FormsOf turns each secret into four texts, which
 * the test seeks in the log, in the files under the temporary folder and in the values of the
 * usage events. Game and server are both stopped before the files are read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "state/app_settings.h"
#include "support/game/walks.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "xmpp/xml/base64.h"

namespace faults {
namespace {

using state::AppSettings;

// As it is, and as it would look at each of the three offsets in a Base64 text such as a login's.
std::vector<std::string> FormsOf(const std::string& secret) {
  std::vector<std::string> forms{secret};
  for (const int offset : {0, 1, 2}) {
    // Only whole groups of three bytes are encoded, so that neither padding nor a neighbouring
    // byte changes the text: from 32 characters at offset 1, 31 / 3 * 3 = 30 go in and 40 come
    // out.
    forms.push_back(
        xmpp::Base64::encodeToString(secret.substr(offset, (secret.size() - offset) / 3 * 3)));
  }
  return forms;
}

TEST(Secrets, ReachNoLogLineNoUsageEventAndNoFileOfTheGameOrItsServer) {
  const std::string device_id = "5ef62eb40668e7a245b492ed8c023920";  // It makes the password.
  const std::string token = "EAAG-a-social-network-token";
  const support::LogWatch log;
  const support::TempFolder folder;
  support::GameDriver game({.device_id = device_id, .folder = folder.path()});
  game.frame_time = 0.1s;
  WinNextLevel(game);
  MakeLevel(game);
  game.Tap("Save");
  game.StopServer();
  game.RunFor(10s);
  game.setup.network = support::Network::kSocial;
  game.StartServer();
  game.Restart();
  AppSettings::FacebookAccessToken.Set(token);
  AppSettings::GoogleAccessToken.Set(token);
  game.RunFor(1s);
  game.Quit();
  game.StopServer();

  std::map<std::string, std::string> places;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (entry.is_regular_file()) places[entry.path()] = base::ReadFile(entry.path()).value();
  }
  // Without this, a search that found no game files would pass.
  ASSERT_TRUE(places.contains(game.DataFolder() + "/UserData"));
  for (const auto& event : game.analytics.events) {
    for (const auto& [key, value] : event.parameters) places[event.name] += value;
  }

  for (const std::string& secret : {device_id, token}) {
    for (const std::string& form : FormsOf(secret)) {
      EXPECT_FALSE(log.Saw(form)) << form;
      for (const auto& [name, content] : places) {
        EXPECT_FALSE(base::Contains(content, form)) << name << " holds " << form;
      }
    }
  }
}

}  // namespace
}  // namespace faults
