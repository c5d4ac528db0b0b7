// Reads one MS-NRBF message that may be damaged or hostile. It accepts only the classes it is
// given, believes no length or count, and throws std::runtime_error at anything else.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/files/nrbf.h"

namespace state::nrbf {

struct Reference {
  ObjectId id;
};

// A member or an element; the first alternative is null.
using Value = std::variant<std::monostate, std::int32_t, Reference>;

class Reader {
 public:
  // `bytes` and `classes` must outlive the reader. What follows the message's end is ignored.
  Reader(std::string_view bytes, std::span<const Class* const> classes);

  Value Root() const { return Reference{root_}; }

  // The members of an object of that class, in the class's order.
  std::span<const Value> Members(const Value& object, const Class& type) const;
  // The first `count` elements of an array, none of which may be null.
  std::span<const Value> Elements(const Value& array, std::int32_t count) const;
  static std::int32_t Int32(const Value& value);
  // Nothing for null.
  std::optional<std::string> Text(const Value& value);
  std::optional<std::string> ByteArray(const Value& value);

 private:
  struct Record {
    RecordType kind;
    const Class* type = nullptr;
    // Of an array, only the elements before its first null.
    std::vector<Value> values;
    std::string_view bytes;
  };

  std::string_view TakeBytes(std::size_t count);
  std::uint8_t TakeByte() { return TakeBytes(1).front(); }
  std::int32_t TakeInt32();
  std::int32_t TakeCount();
  std::string_view TakeText();
  RecordType TakeRecordType();
  std::string_view TakeTypeDetail(BinaryType type);
  const Class& TakeClass(bool is_system);

  Value TakeValue(RecordType type, int depth);
  Record TakeRecord(RecordType type, int depth);
  Record TakeMembers(const Class& type, int depth);
  Record TakeArray(int depth);

  const Record& Follow(const Value& value, RecordType kind) const;
  std::optional<std::string> Copy(const Value& value, RecordType kind);

  std::string_view rest_;
  std::span<const Class* const> classes_;
  ObjectId root_ = 0;
  std::map<ObjectId, Record> records_;
  std::size_t bytes_copied_ = 0;
};

}  // namespace state::nrbf
