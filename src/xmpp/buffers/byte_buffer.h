// A byte queue: writes append at the end and reads take from the front. Integers go in network
// order (most significant byte first) or in this machine's own. Every operation holds the buffer's
// lock, so one thread may fill a buffer while another drains it.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace xmpp {

enum NetworkByteOrder { ORDER_NETWORK, ORDER_HOST };

class ByteBuffer {
 public:
  ByteBuffer() = default;
  explicit ByteBuffer(std::string_view bytes, NetworkByteOrder order = ORDER_NETWORK);

  // A read that finds fewer bytes than it needs answers false and changes nothing: the caller
  // waits for more input.
  bool ReadUInt8(std::uint8_t& value);
  bool ReadByte(std::uint8_t& value) { return ReadUInt8(value); }
  bool ReadUInt16(std::uint16_t& value);
  bool ReadUInt32(std::uint32_t& value);
  // The bytes are taken as UTF-8 text, unchecked.
  bool ReadString(std::string& text, std::size_t length);
  bool ReadBytes(std::string& bytes, std::size_t length);

  void WriteUInt8(std::uint8_t value);
  void WriteUInt16(std::uint16_t value);
  void WriteUInt32(std::uint32_t value);
  // No terminator and no length.
  void WriteString(std::string_view text) { WriteBytes(text); }
  void WriteBytes(std::string_view bytes);

  // The bytes not yet read.
  std::size_t Length() const;
  // Every byte held, read or not.
  std::size_t available() const;
  // A copy of the bytes not yet read.
  std::string Data() const;
  // Drops the first `count` bytes held, read or not. For a buffer that is drained through Data.
  void Shift(std::size_t count);

  // Lets the bytes go. Any later use throws std::logic_error.
  void Dispose();

 private:
  bool Take(void* out, std::size_t count);
  void Put(const void* in, std::size_t count);
  template <class T>
  bool TakeOrdered(T& value);
  template <class T>
  void PutOrdered(T value);
  void RequireLive() const;

  mutable std::mutex m_crit;
  std::string stream_;
  // The read position within stream_.
  std::size_t pos_ = 0;
  bool disposed_ = false;
  NetworkByteOrder byteOrder_ = ORDER_NETWORK;
};

}  // namespace xmpp
