// A growable byte array with a length in use and a capacity. It holds no lock.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace xmpp {

class PacketBuffer {
 public:
  PacketBuffer() = default;
  // Capacity: the length of the bytes.
  explicit PacketBuffer(std::string_view data);
  // At least `capacity`, and more when the bytes need it.
  PacketBuffer(std::string_view data, std::size_t capacity);
  // Only the bytes in use are copied, and the copy's capacity is their length.
  PacketBuffer(const PacketBuffer& other);
  PacketBuffer& operator=(const PacketBuffer& other) = delete;

  void Construct(std::string_view data, std::size_t capacity);

  // The storage; at least Capacity() bytes long.
  const std::string& Data() const { return data_; }
  std::size_t Length() const { return length_; }
  std::size_t Capacity() const { return capacity_; }
  // Set the fields as they stand. They throw std::out_of_range where the storage would no longer
  // hold the capacity, or the capacity the length.
  void Data(std::string data);
  void Length(std::size_t length);
  void Capacity(std::size_t capacity);

  void SetData(std::string_view data);
  // Grows the capacity as needed; the bytes are not touched.
  void SetLength(std::size_t length);
  // Never shrinks.
  void SetCapacity(std::size_t capacity);
  void AppendData(std::string_view data);
  // Hands the storage, length and capacity over, and is left empty.
  void TransferTo(PacketBuffer& other);

  // The bytes in use, compared.
  bool operator==(const PacketBuffer& other) const;
  // Only the very same buffer.
  bool Equals(const PacketBuffer& other) const { return this == &other; }

 private:
  std::string data_;
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace xmpp
