#include "xmpp/buffers/byte_array.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace xmpp {

void ByteArray::Set(int index, std::uint8_t value) {
  if (index >= 0 && index < Length()) (*data_)[static_cast<std::size_t>(index)] = value;
}

std::string ByteArray::ToString() const {
  std::string text = "TransactionID";
  for (std::size_t i = 0; i < data_->size(); ++i) {
    text += fmt::format("{}{:02X}", i == 0 ? "" : "-", (*data_)[i]);
  }
  return text;
}

void ByteArrayPool::ArrayLength(int length) {
  if (length == BYTE_ARRAY_LENGHT) return;
  {
    const std::lock_guard lock(mutex_);
    queue_.clear();
  }
  BYTE_ARRAY_LENGHT = length;
}

Bytes ByteArrayPool::Pop(int length) {
  if (length < 0) throw std::length_error("A byte array cannot be shorter than nothing");
  const auto size = static_cast<std::size_t>(length);
  {
    const std::lock_guard lock(mutex_);
    if (queue_.empty()) return Bytes(size);
    Bytes oldest = std::move(queue_.front());
    queue_.pop_front();
    if (oldest.size() == size) return oldest;
    // Arrays of another length are of no use to this caller, even when the length was already its.
    queue_.clear();
  }
  ArrayLength(length);
  return Bytes(size);
}

void ByteArrayPool::Push(Bytes array) {
  const std::lock_guard lock(mutex_);
  if (static_cast<int>(queue_.size()) >= MAX_QUEUE_SIZE) return;
  std::ranges::fill(array, 0);
  queue_.push_back(std::move(array));
}

int ByteArrayPool::Count() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size());
}

}  // namespace xmpp
