#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/files.h"
#include "base/service.h"
#include "base/text.h"
#include "platform/links.h"
#include "platform/sharing.h"
#include "support/fake_network/fake_services.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::Lt;

TEST(LinkOpener, OpensOnlyWebAndMailLinks) {
  support::FakeLinkOpener opener;
  for (const char* link : {"https://a.example/?q=$(x)", "mailto:help@a.example", "", "--help",
                           "file:///etc/passwd", "/bin/sh", "mailto:a\nb", " http://a.example"}) {
    opener.Open(link);
  }
  EXPECT_THAT(opener.opened, ElementsAre("https://a.example/?q=$(x)", "mailto:help@a.example"));
}

// The browser or mail program lives on after the game, so it must not hold the game's connections
// and files: here the opener is a script that lists what it was given.
TEST(LinkOpener, GivesTheProgramItStartsNoneOfTheGamesSocketsOrFiles) {
  support::TempFolder folder;
  const std::string listing = folder / "listing";
  base::ReplaceFile(folder / "xdg-open", "#!/bin/sh\nls /proc/self/fd > '" + listing +
                                             ".part' && mv '" + listing + ".part' '" + listing +
                                             "'\n");
  chmod((folder / "xdg-open").c_str(), 0700);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (folder.path() + ":" + path).c_str(), 1);
  // Kept open far above the lowest free numbers, as a connection and a save file would be.
  const auto keep_at = [](int descriptor, int number) {
    ASSERT_EQ(dup2(descriptor, number), number);
    close(descriptor);
  };
  keep_at(socket(AF_INET, SOCK_STREAM, 0), 200);
  keep_at(open((folder / "save").c_str(), O_WRONLY | O_CREAT, 0600), 201);

  EXPECT_TRUE(MakeDesktopLinkOpener()->Open("https://a.example/"));
  for (int i = 0; i < 500 && !base::FileExists(listing); ++i) std::this_thread::sleep_for(10ms);
  setenv("PATH", path.c_str(), 1);
  close(200);
  close(201);

  std::vector<int> descriptors;
  for (const auto& line : base::Split(base::ReadFile(listing).value_or(""), '\n')) {
    if (!line.empty()) descriptors.push_back(std::stoi(std::string(line)));
  }
  // Standard input, output and error, and the folder that `ls` reads.
  EXPECT_EQ(descriptors.size(), 4u);
  EXPECT_THAT(descriptors, Each(Lt(4)));
}

// Without a desktop opener nothing would happen, so the player is given the address to copy.
TEST(LinkOpener, WithoutADesktopOpenerOffersTheAddressToCopy) {
  struct Sheet : Sharing {
    void ShowSheet(const std::string& /*apps*/, const SharedMessage& message) override {
      shown.push_back(message.body);
    }
    bool SendTo(const std::string& /*package*/, const SharedMessage& /*message*/) override {
      return false;
    }
    std::vector<std::string> shown;
    base::Provided<Sharing> provided{*this};
  } sheet;
  const support::TempFolder nothing;
  const std::string path = std::getenv("PATH");
  setenv("PATH", nothing.path().c_str(), 1);
  EXPECT_FALSE(MakeDesktopLinkOpener()->Open("https://a.example/page"));
  EXPECT_FALSE(MakeDesktopLinkOpener()->Open("mailto:help%40a.example?subject=Hi&body=x"));
  setenv("PATH", path.c_str(), 1);
  EXPECT_THAT(sheet.shown, ElementsAre("https://a.example/page", "help@a.example"));
}

TEST(Reachability, ReportsEachChangeOnce) {
  SwitchedReachability network(true);
  std::vector<bool> reports;
  const auto subscription = network.Changed.Subscribe([&](bool up) { reports.push_back(up); });
  for (const bool reachable : {true, false, false, true}) {
    network.SetReachable(reachable);
    network.ReportChanges();
  }
  EXPECT_THAT(reports, ElementsAre(false, true));
}

}  // namespace
}  // namespace platform
