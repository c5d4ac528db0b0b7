#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/fake_network/fake_services.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(LinkOpener, OpensOnlyWebAndMailLinks) {
  support::FakeLinkOpener opener;
  for (const char* link : {"https://a.example/?q=$(x)", "mailto:help@a.example", "", "--help",
                           "file:///etc/passwd", "/bin/sh", "mailto:a\nb", " http://a.example"}) {
    opener.Open(link);
  }
  EXPECT_THAT(opener.opened, ElementsAre("https://a.example/?q=$(x)", "mailto:help@a.example"));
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
