/*
 * Pins down two byte containers: one is read from the front as it is filled at the back, the other
 * is a block of storage with a length and a capacity. The ByteBuffer tests follow bytes from
 * writes to reads and watch two counts, the unread bytes and the bytes still held. The
 * PacketBuffer tests watch when storage grows, is copied, handed over or refuses a change.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "xmpp/buffers/byte_buffer.h"
#include "xmpp/buffers/packet_buffer.h"

namespace xmpp {
namespace {

using namespace std::string_literals;

TEST(ByteBuffer, ReadsIntegersInNetworkOrderAndWaitsForTheirLastByte) {
  // The s suffix keeps the zero bytes, which would end a plain literal. The 13 bytes split into
  // 05, 00, 0001, 01BB (443), 0000002A (42) and the three left over.
  ByteBuffer buffer("\x05\x00\x00\x01\x01\xBB\x00\x00\x00\x2A\x07\x08\x09"s);
  std::uint8_t byte = 0;
  std::uint16_t port = 0;
  std::uint32_t word = 0;
  ASSERT_TRUE(buffer.ReadUInt8(byte));
  EXPECT_EQ(byte, 5);
  ASSERT_TRUE(buffer.ReadByte(byte));
  EXPECT_EQ(byte, 0);
  EXPECT_EQ(buffer.Length(), 11U);
  ASSERT_TRUE(buffer.ReadUInt16(port));
  ASSERT_TRUE(buffer.ReadUInt16(port));
  EXPECT_EQ(port, 443);
  ASSERT_TRUE(buffer.ReadUInt32(word));
  EXPECT_EQ(word, 42U);

  // Three bytes left: too few for a word, and none of them is taken.
  EXPECT_FALSE(buffer.ReadUInt32(word));
  std::string rest;
  EXPECT_FALSE(buffer.ReadBytes(rest, 4));
  ASSERT_TRUE(buffer.ReadUInt8(byte));
  EXPECT_EQ(byte, 7);
  EXPECT_EQ(buffer.Data(), "\x08\x09");
  // Reads move the unread mark but drop nothing: Length would be 2 here, while all 13 bytes are
  // still held.
  EXPECT_EQ(buffer.available(), 13U);
}

TEST(ByteBuffer, WritesAppendInTheBuffersOrder) {
  ByteBuffer network;
  network.WriteUInt32(1);
  network.WriteUInt16(0x0102);
  network.WriteUInt8(0xFF);
  // No length or terminator goes with the text, just its two UTF-8 bytes, C3 A9.
  network.WriteString("é");
  network.WriteBytes("\0z"s);
  EXPECT_EQ(network.Data(), "\x00\x00\x00\x01\x01\x02\xFF\xC3\xA9\x00z"s);

  ByteBuffer host({}, ORDER_HOST);
  host.WriteUInt16(0x0102);
  host.WriteUInt32(0x03040506);
  std::uint16_t half = 0;
  std::uint32_t word = 0;
  ASSERT_TRUE(host.ReadUInt16(half) && host.ReadUInt32(word));
  EXPECT_EQ(half, 0x0102);
  EXPECT_EQ(word, 0x03040506U);
  // The host order of the machines that the game runs on.
  EXPECT_EQ(host.available(), 6U);

  std::string text;
  ByteBuffer words("hé!"s);
  // The count is in bytes, not characters: h takes one and é two, so 3 stops before the
  // exclamation mark.
  ASSERT_TRUE(words.ReadString(text, 3));
  EXPECT_EQ(text, "hé");
}

TEST(ByteBuffer, ShiftDropsWhatTheReaderCopied) {
  ByteBuffer buffer;
  buffer.WriteString("abcdef");
  buffer.Shift(2);
  EXPECT_EQ(buffer.Data(), "cdef");
  EXPECT_EQ(buffer.available(), 4U);
  buffer.Shift(buffer.available());
  EXPECT_EQ(buffer.available(), 0U);
  EXPECT_EQ(buffer.Length(), 0U);
  // Shifting more than is held empties the buffer and is no error.
  buffer.Shift(10);
  EXPECT_EQ(buffer.available(), 0U);

  // Mixed with reads, it never makes the unread count go below zero.
  ByteBuffer mixed("abcd");
  std::uint8_t byte = 0;
  ASSERT_TRUE(mixed.ReadUInt8(byte));
  // Shift counts from the front of what is held, read bytes included: a was read already, so
  // dropping three takes a, b and c and leaves d unread.
  mixed.Shift(3);
  EXPECT_EQ(mixed.Data(), "d");

  mixed.Dispose();
  EXPECT_THROW(mixed.Data(), std::logic_error);
  EXPECT_THROW(mixed.WriteUInt8(1), std::logic_error);
}

TEST(ByteBuffer, OneThreadFillsWhileAnotherDrains) {
  // Below 65536, so no value comes twice, and a lost, repeated or torn one fails the comparison.
  constexpr int kCount = 20000;
  ByteBuffer buffer;
  std::thread writer([&] {
    for (int i = 0; i < kCount; ++i) buffer.WriteUInt16(static_cast<std::uint16_t>(i));
  });
  std::uint16_t value = 0;
  for (int i = 0; i < kCount;) {
    // An empty buffer makes the read return false, and the loop tries again; i moves on just when
    // a value came.
    if (buffer.ReadUInt16(value)) {
      EXPECT_EQ(value, static_cast<std::uint16_t>(i++));
    }
  }
  writer.join();
  EXPECT_EQ(buffer.Length(), 0U);
}

TEST(PacketBuffer, GrowsAsItIsFilled) {
  PacketBuffer buffer;
  EXPECT_EQ(buffer.Capacity(), 0U);
  buffer.AppendData("abc");
  EXPECT_EQ(buffer.Length(), 3U);
  buffer.AppendData("de");
  EXPECT_EQ(buffer.Data().substr(0, buffer.Length()), "abcde");

  PacketBuffer roomy("xy", 8);
  EXPECT_EQ(roomy.Capacity(), 8U);
  EXPECT_EQ(roomy.Length(), 2U);
  // A request below the present capacity does not shrink it, while SetLength past it grows the
  // storage to exactly that length.
  roomy.SetCapacity(4);
  EXPECT_EQ(roomy.Capacity(), 8U);
  roomy.SetLength(12);
  EXPECT_EQ(roomy.Capacity(), 12U);
  EXPECT_EQ(roomy.Data().substr(0, 2), "xy");
  roomy.SetData("longer than twelve");
  EXPECT_EQ(roomy.Length(), 18U);

  // A copy takes only the bytes in use.
  const PacketBuffer original("pq", 100);
  const PacketBuffer copy(original);
  EXPECT_EQ(copy.Capacity(), 2U);
  // A capacity too small for the initial bytes is raised to fit them.
  PacketBuffer tight("t", 0);
  EXPECT_EQ(tight.Capacity(), 1U);
}

TEST(PacketBuffer, ComparesTheBytesInUseAndHandsItsStorageOver) {
  PacketBuffer a("abc", 10), b("abc"), c("ab");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  // Equals asks whether it is the same object, whereas == compares contents and ignores the
  // capacities.
  EXPECT_FALSE(a.Equals(b));
  EXPECT_TRUE(a.Equals(a));

  PacketBuffer target;
  a.TransferTo(target);
  EXPECT_EQ(target.Length(), 3U);
  EXPECT_EQ(target.Capacity(), 10U);
  EXPECT_TRUE(target == b);
  EXPECT_EQ(a.Length(), 0U);
  EXPECT_EQ(a.Capacity(), 0U);
  EXPECT_TRUE(a.Data().empty());
}

TEST(PacketBuffer, RawSettersRefuseWhatTheStorageCannotHold) {
  PacketBuffer buffer("abcd", 6);
  // Unlike the Set methods above, these overloads do not grow the storage. With 4 bytes in use out
  // of 6, a length of 7 and capacities of 7 and 3 are all refused.
  EXPECT_THROW(buffer.Length(7), std::out_of_range);
  EXPECT_THROW(buffer.Capacity(7), std::out_of_range);
  EXPECT_THROW(buffer.Capacity(3), std::out_of_range);
  EXPECT_THROW(buffer.Data("abc"), std::out_of_range);
  buffer.Length(6);
  buffer.Capacity(6);
  buffer.Data("uvwxyz");
  EXPECT_EQ(buffer.Data(), "uvwxyz");
  EXPECT_EQ(buffer.Length(), 6U);
}

}  // namespace
}  // namespace xmpp
