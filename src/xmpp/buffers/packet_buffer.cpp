#include "xmpp/buffers/packet_buffer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace xmpp {

PacketBuffer::PacketBuffer(std::string_view data) { Construct(data, data.size()); }

PacketBuffer::PacketBuffer(std::string_view data, std::size_t capacity) {
  Construct(data, capacity);
}

PacketBuffer::PacketBuffer(const PacketBuffer& other)
    : PacketBuffer(std::string_view(other.data_).substr(0, other.length_)) {}

void PacketBuffer::Construct(std::string_view data, std::size_t capacity) {
  data_.assign(capacity, '\0');
  capacity_ = capacity;
  length_ = 0;
  SetData(data);
}

void PacketBuffer::Data(std::string data) {
  if (data.size() < capacity_) throw std::out_of_range("Packet storage is below its capacity");
  data_ = std::move(data);
}

void PacketBuffer::Length(std::size_t length) {
  if (length > capacity_) throw std::out_of_range("Packet length is beyond its capacity");
  length_ = length;
}

void PacketBuffer::Capacity(std::size_t capacity) {
  if (capacity > data_.size() || capacity < length_) {
    throw std::out_of_range("Packet capacity is beyond its storage or below its length");
  }
  capacity_ = capacity;
}

void PacketBuffer::SetData(std::string_view data) {
  SetCapacity(data.size());
  length_ = data.size();
  data_.replace(0, data.size(), data);
}

void PacketBuffer::SetLength(std::size_t length) {
  SetCapacity(length);
  length_ = length;
}

void PacketBuffer::SetCapacity(std::size_t capacity) {
  if (capacity_ >= capacity) return;
  data_.resize(std::max(capacity, data_.size()), '\0');
  capacity_ = capacity;
}

void PacketBuffer::AppendData(std::string_view data) {
  SetCapacity(length_ + data.size());
  data_.replace(length_, data.size(), data);
  length_ += data.size();
}

void PacketBuffer::TransferTo(PacketBuffer& other) {
  if (&other == this) return;
  other.data_ = std::exchange(data_, {});
  other.length_ = std::exchange(length_, 0);
  other.capacity_ = std::exchange(capacity_, 0);
}

bool PacketBuffer::operator==(const PacketBuffer& other) const {
  return length_ == other.length_ && data_.compare(0, length_, other.data_, 0, length_) == 0;
}

}  // namespace xmpp
