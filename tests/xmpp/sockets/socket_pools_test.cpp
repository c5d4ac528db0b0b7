#include <gtest/gtest.h>

#include <stdexcept>

#include "xmpp/buffers/byte_array.h"
#include "xmpp/sockets/datagram_socket.h"
#include "xmpp/sockets/socket_pools.h"

namespace xmpp {
namespace {

TEST(SocketPools, RecordsComeBackResetAndAtMostTenAreKept) {
  RecvSocketEventArgsPool receive;
  std::unique_ptr<SocketEventArgs> fresh = receive.Pop();
  EXPECT_EQ(fresh->buffer, std::string(TalkPhysicalSocket::MAX_BUFFER_SIZE, '\0'));
  EXPECT_EQ(fresh->count, 4000U);
  fresh->buffer[7] = 'x';
  fresh->remote = TalkSocketAddress(IpAddress(1), 2);
  fresh->error = 5;
  receive.Push(std::move(fresh));
  const std::unique_ptr<SocketEventArgs> again = receive.Pop();
  EXPECT_EQ(again->buffer, std::string(4000, '\0'));
  EXPECT_FALSE(again->remote);
  EXPECT_EQ(again->error, 0);

  SendSocketEventArgsPool send;
  EXPECT_TRUE(send.Pop()->buffer.empty());
  for (int i = 0; i < 11; ++i) send.Push(std::make_unique<SocketEventArgs>());
  EXPECT_EQ(send.Count(), 10);

  UDPSocketReadEventArgsPool reads;
  auto datagram = reads.Pop();
  *datagram = {.Data = "abc", .IP = 7, .Port = 9, .Host = "h"};
  reads.Push(std::move(datagram));
  const auto reset = reads.Pop();
  EXPECT_TRUE(reset->Data.empty());
  EXPECT_TRUE(reset->Host.empty());
  EXPECT_EQ(reset->IP, 0U);
  EXPECT_EQ(reset->Port, 0);
  EXPECT_EQ(reads.Count(), 0);
}

TEST(ByteArray, ComparesBytesAndIgnoresWritesOutsideIt) {
  auto bytes = std::make_shared<Bytes>(Bytes{0x0A, 0xFF});
  ByteArray array(bytes);
  EXPECT_EQ(array.ToString(), "TransactionID0A-FF");
  EXPECT_EQ(ByteArray(std::make_shared<Bytes>()).ToString(), "TransactionID");
  array.Set(-1, 1);
  array.Set(2, 1);
  array.Set(1, 0x0B);
  EXPECT_EQ(*bytes, (Bytes{0x0A, 0x0B}));
  EXPECT_THROW(array[2], std::out_of_range);
  EXPECT_EQ(array[1], 0x0B);
  EXPECT_TRUE(array == ByteArray(std::make_shared<Bytes>(Bytes{0x0A, 0x0B})));
  EXPECT_FALSE(array == ByteArray(std::make_shared<Bytes>(Bytes{0x0A})));
}

TEST(ByteArrayPool, HandsOutArraysOfTheLengthAskedFor) {
  ByteArrayPool pool;
  EXPECT_EQ(pool.Pop(16).size(), 16U);
  pool.Push(Bytes(16, 3));
  pool.ArrayLength(0);
  EXPECT_EQ(pool.Count(), 1);
  const Bytes reused = pool.Pop(16);
  EXPECT_EQ(reused, Bytes(16));
  pool.Push(Bytes(16));
  EXPECT_EQ(pool.Pop(32).size(), 32U);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.ArrayLength(), 32);
  EXPECT_THROW(pool.Pop(-1), std::length_error);

  // Arrays of another length go even when the pool's length is already the one asked for.
  pool.Push(Bytes(8));
  pool.Push(Bytes(32));
  EXPECT_EQ(pool.Pop(32).size(), 32U);
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.ArrayLength(), 32);
}

}  // namespace
}  // namespace xmpp
