// A byte array shared without copying, and a pool of arrays of one length.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace xmpp {

using Bytes = std::vector<std::uint8_t>;

class ByteArray {
 public:
  // Wraps the very array given.
  explicit ByteArray(std::shared_ptr<Bytes> data) : data_(std::move(data)) {}

  const std::shared_ptr<Bytes>& Data() const { return data_; }
  int Length() const { return static_cast<int>(data_->size()); }

  // Throws std::out_of_range outside the array.
  std::uint8_t operator[](int index) const { return data_->at(static_cast<std::size_t>(index)); }
  // Ignored outside the array.
  void Set(int index, std::uint8_t value);

  // The same bytes, whether or not in the same array.
  bool operator==(const ByteArray& other) const { return *data_ == *other.data_; }
  // "TransactionID" and the bytes as upper-case hexadecimal pairs joined by "-".
  std::string ToString() const;

 private:
  std::shared_ptr<Bytes> data_;
};

class ByteArrayPool {
 public:
  static constexpr int MAX_QUEUE_SIZE = 10;

  int ArrayLength() const { return BYTE_ARRAY_LENGHT; }
  // A new length drops every array kept.
  void ArrayLength(int length);

  // Always exactly `length` zero bytes; throws std::length_error for a negative length.
  Bytes Pop(int length);
  // Keeps the array, zero-filled, while fewer than MAX_QUEUE_SIZE are kept.
  void Push(Bytes array);
  int Count() const;

 private:
  std::atomic<int> BYTE_ARRAY_LENGHT = 0;
  mutable std::mutex mutex_;
  std::deque<Bytes> queue_;
};

}  // namespace xmpp
