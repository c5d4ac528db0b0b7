#include "xmpp/buffers/byte_buffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "xmpp/base/byte_order.h"

namespace xmpp {
namespace {

// Between host and network order, either way.
std::uint16_t Flip(std::uint16_t value) { return ByteOrder::HostToNetwork16(value); }
std::uint32_t Flip(std::uint32_t value) { return ByteOrder::HostToNetwork32(value); }

}  // namespace

ByteBuffer::ByteBuffer(std::string_view bytes, NetworkByteOrder order)
    : stream_(bytes), byteOrder_(order) {}

bool ByteBuffer::ReadUInt8(std::uint8_t& value) {
  const std::lock_guard lock(m_crit);
  return Take(&value, sizeof value);
}

bool ByteBuffer::ReadUInt16(std::uint16_t& value) {
  const std::lock_guard lock(m_crit);
  return TakeOrdered(value);
}

bool ByteBuffer::ReadUInt32(std::uint32_t& value) {
  const std::lock_guard lock(m_crit);
  return TakeOrdered(value);
}

bool ByteBuffer::ReadString(std::string& text, std::size_t length) {
  return ReadBytes(text, length);
}

bool ByteBuffer::ReadBytes(std::string& bytes, std::size_t length) {
  const std::lock_guard lock(m_crit);
  RequireLive();
  if (stream_.size() - pos_ < length) return false;
  bytes = stream_.substr(pos_, length);
  pos_ += length;
  return true;
}

void ByteBuffer::WriteUInt8(std::uint8_t value) {
  const std::lock_guard lock(m_crit);
  Put(&value, sizeof value);
}

void ByteBuffer::WriteUInt16(std::uint16_t value) {
  const std::lock_guard lock(m_crit);
  PutOrdered(value);
}

void ByteBuffer::WriteUInt32(std::uint32_t value) {
  const std::lock_guard lock(m_crit);
  PutOrdered(value);
}

void ByteBuffer::WriteBytes(std::string_view bytes) {
  const std::lock_guard lock(m_crit);
  Put(bytes.data(), bytes.size());
}

std::size_t ByteBuffer::Length() const {
  const std::lock_guard lock(m_crit);
  RequireLive();
  return stream_.size() - pos_;
}

std::size_t ByteBuffer::available() const {
  const std::lock_guard lock(m_crit);
  RequireLive();
  return stream_.size();
}

std::string ByteBuffer::Data() const {
  const std::lock_guard lock(m_crit);
  RequireLive();
  return stream_.substr(pos_);
}

void ByteBuffer::Shift(std::size_t count) {
  const std::lock_guard lock(m_crit);
  RequireLive();
  count = std::min(count, stream_.size());
  stream_.erase(0, count);
  // Bytes already read may go with them; those not yet read stay unread.
  pos_ -= std::min(pos_, count);
}

void ByteBuffer::Dispose() {
  const std::lock_guard lock(m_crit);
  disposed_ = true;
  stream_ = {};
  pos_ = 0;
}

bool ByteBuffer::Take(void* out, std::size_t count) {
  RequireLive();
  if (stream_.size() - pos_ < count) return false;
  std::memcpy(out, stream_.data() + pos_, count);
  pos_ += count;
  return true;
}

template <class T>
bool ByteBuffer::TakeOrdered(T& value) {
  T raw = 0;
  if (!Take(&raw, sizeof raw)) return false;
  value = byteOrder_ == ORDER_NETWORK ? Flip(raw) : raw;
  return true;
}

template <class T>
void ByteBuffer::PutOrdered(T value) {
  if (byteOrder_ == ORDER_NETWORK) value = Flip(value);
  Put(&value, sizeof value);
}

void ByteBuffer::Put(const void* in, std::size_t count) {
  RequireLive();
  stream_.append(static_cast<const char*>(in), count);
}

void ByteBuffer::RequireLive() const {
  if (disposed_) throw std::logic_error("The byte buffer was disposed");
}

}  // namespace xmpp
