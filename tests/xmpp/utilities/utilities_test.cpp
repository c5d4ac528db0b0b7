#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "base/clock.h"
#include "xmpp/utilities/hash_set.h"
#include "xmpp/utilities/helpers.h"
#include "xmpp/utilities/messenger_helpers.h"
#include "xmpp/utilities/rate_tracker.h"
#include "xmpp/utilities/stack_base.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;

TEST(Helpers, DrawsTheSameWeakSequenceFromTheSameSeed) {
  Helpers::SetRandomSeed(1);
  EXPECT_EQ(Helpers::GetRandom(), 41);
  EXPECT_EQ(Helpers::GetRandom(), 18467);

  EXPECT_EQ(Helpers::CreateRandomString(0), "");
  const std::string text = Helpers::CreateRandomString(3);
  EXPECT_EQ(text.size(), 3U);
  EXPECT_TRUE(Helpers::IsBase64Encoded(text));
  EXPECT_THROW(Helpers::CreateRandomString(-1), std::length_error);

  const std::vector<std::uint8_t> bytes = Helpers::CreateRandomBytes(6);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{bytes[0], bytes[1], 0, 0, 0, 0}));
  EXPECT_LT(bytes[1], 0x80);
  EXPECT_EQ(Helpers::CreateRandomBytes(3), std::vector<std::uint8_t>(3));
  EXPECT_NE(Helpers::CreateRandomNonZeroId(), 0U);

  EXPECT_TRUE(Helpers::IsBase64Encoded("Abc09+/"));
  EXPECT_TRUE(Helpers::IsBase64Encoded(""));
  EXPECT_FALSE(Helpers::IsBase64Encoded("QUJD="));
  EXPECT_EQ(Helpers::max(3, 7), 7U);
}

TEST(RateTracker, ReportsWholeSecondsAndCarriesTheRest) {
  base::ManualClock clock;
  RateTracker tracker;
  EXPECT_EQ(tracker.units_second(), 0U);
  tracker.Update(5000);
  clock.Advance(2500ms);
  EXPECT_EQ(tracker.units_second(), 2000U);
  // The last half second's 1000 units count in the next step.
  clock.Advance(500ms);
  EXPECT_EQ(tracker.units_second(), 1000U);
  clock.Advance(999ms);
  tracker.Update(7);
  EXPECT_EQ(tracker.units_second(), 1000U);

  // Millions of units over a few seconds are no overflow.
  RateTracker busy;
  busy.units_second();
  busy.Update(3'000'000'000U);
  clock.Advance(3999ms);
  EXPECT_EQ(busy.units_second(), 750'187'547U);
  EXPECT_EQ(busy.total_units(), 3'000'000'000U);
}

TEST(SocketAddressPair, OrdersBySourceThenDestination) {
  const TalkSocketAddress a(IpAddress(1), 1), b(IpAddress(1), 2), c(IpAddress(1), 3);
  EXPECT_TRUE(SocketAddressPair(a, b).LessThan(SocketAddressPair(a, c)));
  EXPECT_FALSE(SocketAddressPair(a, b).LessThan(SocketAddressPair(a, b)));
  EXPECT_TRUE(SocketAddressPair(a, c).LessThan(SocketAddressPair(b, a)));
  EXPECT_TRUE(SocketAddressPair(a, b).Equals(SocketAddressPair(a, b)));
  EXPECT_EQ(SocketAddressPair(a, b).Hash(), a.Hash() ^ b.Hash());
}

TEST(CritScope, ReleasesOnceAndLetsTheSameThreadIn) {
  CriticalSection section;
  CritScope outer(section);
  {
    CritScope inner(section);
    inner.Dispose();
  }
  outer.Dispose();
  EXPECT_THROW(EventDispatcher(&PhysicalSocketServer::Shared()).GetSocket(), NotSupported);
}

TEST(TEnumrator, WalksTheSetInOrderAndStartsAgainAfterReset) {
  HashSet<int> set;
  TEnumrator<int> empty(set);
  EXPECT_FALSE(empty.MoveNext());
  EXPECT_FALSE(empty.Current());

  EXPECT_TRUE(set.Add(5));
  EXPECT_TRUE(set.Add(3));
  EXPECT_FALSE(set.Add(5));
  TEnumrator<int> walk(set);
  std::vector<int> seen;
  while (walk.MoveNext()) seen.push_back(*walk.Current());
  EXPECT_EQ(seen, (std::vector<int>{5, 3}));
  EXPECT_FALSE(walk.MoveNext());
  walk.Reset();
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(walk.Current(), 5);
  EXPECT_THROW(set[2], std::out_of_range);
}

std::vector<std::string> Orderings(std::string_view text) {
  Recursion recursion;
  recursion.InputSet(recursion.MakeCharArray(text));
  recursion.CalcPermutation(0);
  EXPECT_EQ(recursion.PermutationCount(), static_cast<int>(recursion.Permutations().size()));
  return recursion.Permutations();
}

TEST(Recursion, GivesEveryOrderingInTheWalksOrder) {
  EXPECT_EQ(Orderings("abc"), (std::vector<std::string>{"abc", "acb", "bac", "cab", "bca", "cba"}));
  EXPECT_EQ(Orderings("ab"), (std::vector<std::string>{"ab", "ba"}));
  EXPECT_EQ(Orderings("abcd").size(), 24U);
  EXPECT_TRUE(Orderings("").empty());

  Recursion mismatched;
  mismatched.MakeCharArray("abc");
  mismatched.InputSet("ab");
  EXPECT_THROW(mismatched.CalcPermutation(0), std::out_of_range);
  Recursion beyond;
  beyond.InputSet(beyond.MakeCharArray("ab"));
  EXPECT_THROW(beyond.CalcPermutation(2), std::out_of_range);
}

TEST(HelperFunctions, LabelsAMomentAsAChatWould) {
  // Wednesday 17 June 2026, noon.
  base::ManualClock clock(base::FromLocal({.year = 2026, .month = 6, .day = 17, .hour = 12}));
  const auto seconds = [](const base::LocalTime& local) {
    return std::chrono::duration_cast<std::chrono::seconds>(
               base::FromLocal(local).time_since_epoch())
        .count();
  };
  EXPECT_EQ(HelperFunctions::GetTimeFormat(seconds({2026, 6, 17, 9, 5})), "9:05 AM");
  EXPECT_EQ(HelperFunctions::GetTimeFormat(seconds({2026, 6, 15, 15, 7})), "Mo 3:07 PM");
  EXPECT_EQ(HelperFunctions::GetTimeFormat(seconds({2026, 6, 7, 15, 7})), "7 Jun 3:07 PM");
  EXPECT_EQ(HelperFunctions::GetTimeFormat(seconds({2025, 12, 31, 23, 0})), "12/31/2025");
  EXPECT_EQ(HelperFunctions::GetTimeFormat(seconds({2026, 6, 18, 8, 0})), "12:00 PM");
  EXPECT_EQ(HelperFunctions::GetTimeFormat(std::numeric_limits<std::int64_t>::max()), "12:00 PM");
  EXPECT_FALSE(HelperFunctions::GetTimeFormat(std::numeric_limits<std::int64_t>::min()).empty());

  EXPECT_EQ(HelperFunctions::GetRandomNumber(0, "abc"), "");
  EXPECT_EQ(HelperFunctions::GetRandomNumber(8, ""), "");
  const std::string digits = HelperFunctions::GetRandomNumber(12, "0123456789");
  EXPECT_EQ(digits.size(), 12U);
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_FALSE(ConnectionInterface().IsH264Enabled());
}

}  // namespace
}  // namespace xmpp
