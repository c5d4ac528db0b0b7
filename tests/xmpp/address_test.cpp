/*
 * Checks how socket addresses are made from literals and host names, and how the shared DNS cache
 * stores, rotates and forgets entries. The cache is static, so entries left by one test can be
 * seen by the next.
 */
#include <gtest/gtest.h>

#include "xmpp/base/talk_socket_address.h"

namespace xmpp {
namespace {

using Address = TalkSocketAddress;

TEST(SocketAddress, ALiteralIsKeptWholeAndANameIsLookedUpOnce) {
  EXPECT_EQ(Address::CreateTalkSocketAddress("10.1.2.3", 5222).ToString(), "10.1.2.3:5222");
  EXPECT_EQ(Address::CreateTalkSocketAddress("2001:db8::1", 1).IPAsString(), "2001:db8::1");
  // The first part lands in the highest byte: 10, 1, 2, 3 become 0A, 01, 02, 03.
  EXPECT_EQ(Address::StringToIP("10.1.2.3"), 0x0A010203U);
  EXPECT_FALSE(Address(IpAddress(1), 1).Equals(Address(IpAddress(2), 1)));
  // Literals must not have touched the cache, so this has to come before the name lookup below.
  EXPECT_EQ(Address::DnsCacheSize(), 0);
  EXPECT_TRUE(Address().IsNil());
  EXPECT_FALSE(Address(IpAddress(1), 1).IsAny());

  const Address named = Address::CreateTalkSocketAddress("localhost", 5222);
  ASSERT_TRUE(named.ip());
  EXPECT_TRUE(named.IsUnresolved());
  Address::RemoveCachedHost("", named.ip());
  EXPECT_EQ(Address::CreateTalkSocketAddress("localhost", 5222).ip(), named.ip());
  EXPECT_FALSE(Address::FindCachedHostAndIP("localhost", *named.ip()));
}

TEST(SocketAddress, TheCacheHandsOutAHostsAddressesInTurn) {
  const IpAddress a(1), b(2);
  EXPECT_FALSE(Address::next("host"));
  // The second `a` adds no entry, as the count of 1 after removing `b` confirms.
  for (const IpAddress& ip : {a, b, a}) Address::AddCachedHost("host", ip);
  for (const IpAddress& ip : {b, a, b}) EXPECT_EQ(Address::next("host")->ip, ip);
  EXPECT_EQ(Address::next("")->ip, b);

  Address::RemoveCachedHost("", std::nullopt);
  Address::RemoveCachedHost("other", a);
  Address::RemoveCachedHost("", b);
  // Only the removal of `b` took effect: `a` was named under a host that does not own it.
  EXPECT_EQ(Address::DnsCacheSize(), 1);
  EXPECT_EQ(Address::FindCachedHost("host"), a);
  EXPECT_EQ(Address::FindCachedHost("other").ToString(), "255.255.255.255");
}

}  // namespace
}  // namespace xmpp
