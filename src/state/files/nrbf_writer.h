// Writes one MS-NRBF message, record by record. The first object begun is the root.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "state/files/nrbf.h"

namespace state::nrbf {

class Writer {
 public:
  static constexpr ObjectId kRoot = 1;

  explicit Writer(std::string_view library);

  // The object's members follow in its class's order, and an array's elements in theirs.
  void BeginObject(ObjectId id, const Class& type);
  void BeginArray(ObjectId id, const Class& element_type, std::size_t length);
  void ByteArray(ObjectId id, std::string_view bytes);

  // Members and elements.
  void Int32(std::int32_t value);
  void Text(std::string_view text);
  void Null() { Put(RecordType::kNull); }
  // Promises an object or array, to be written later under the id it gives.
  [[nodiscard]] ObjectId Reference();

  std::string Finish();

 private:
  static constexpr ObjectId kLibrary = 2;

  template <class Byte>
  void Put(Byte byte) {
    bytes_ += static_cast<char>(byte);
  }
  void PutText(std::string_view text);
  void PutTypeDetail(const Member& member);

  std::string bytes_;
  ObjectId next_id_ = kLibrary + 1;
  // A class is described by its first object; later ones name that.
  std::map<const Class*, ObjectId> described_by_;
};

}  // namespace state::nrbf
