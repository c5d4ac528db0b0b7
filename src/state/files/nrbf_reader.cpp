#include "state/files/nrbf_reader.h"

#include <algorithm>
#include <stdexcept>

namespace state::nrbf {
namespace {

// Our deepest graph, written without references, is a set, its list, the array, a level, a text.
constexpr int kMaxDepth = 8;
// A small file could name one long text any number of times.
constexpr std::size_t kMaxBytesCopied = 64 << 20;
constexpr int kMaxLengthBytes = 5;
// However a class was described, its objects are of this kind.
constexpr RecordType kObject = RecordType::kClassWithId;

void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

}  // namespace

Reader::Reader(std::string_view bytes, std::span<const Class* const> classes)
    : rest_(bytes), classes_(classes) {
  Require(RecordType{TakeByte()} == RecordType::kHeader, "not a record file");
  root_ = TakeInt32();
  TakeInt32();  // The headers' id, which only remote calls use.
  Require(TakeInt32() == kMajorVersion && TakeInt32() == kMinorVersion, "unknown version");
  for (auto type = TakeRecordType(); type != RecordType::kMessageEnd; type = TakeRecordType()) {
    TakeValue(type, 0);
  }
}

std::span<const Value> Reader::Members(const Value& object, const Class& type) const {
  const Record& record = Follow(object, kObject);
  Require(record.type == &type, "an object is of another class");
  return record.values;
}

std::span<const Value> Reader::Elements(const Value& array, std::int32_t count) const {
  const Record& record = Follow(array, RecordType::kBinaryArray);
  Require(count >= 0 && count <= std::ssize(record.values), "a list lacks some of its items");
  return std::span(record.values).first(count);
}

std::int32_t Reader::Int32(const Value& value) {
  Require(std::holds_alternative<std::int32_t>(value), "a member is no number");
  return std::get<std::int32_t>(value);
}

std::optional<std::string> Reader::Text(const Value& value) {
  return Copy(value, RecordType::kString);
}

std::optional<std::string> Reader::ByteArray(const Value& value) {
  return Copy(value, RecordType::kPrimitiveArray);
}

std::string_view Reader::TakeBytes(std::size_t count) {
  Require(count <= rest_.size(), "the file is cut short");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

std::int32_t Reader::TakeInt32() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{TakeByte()} << shift;
  return static_cast<std::int32_t>(value);
}

std::int32_t Reader::TakeCount() {
  const std::int32_t count = TakeInt32();
  Require(count >= 0, "a count is negative");
  return count;
}

std::string_view Reader::TakeText() {
  std::uint64_t length = 0;
  for (int index = 0;; ++index) {
    Require(index < kMaxLengthBytes, "a text's length does not end");
    const std::uint8_t byte = TakeByte();
    length |= std::uint64_t{byte} % kLengthGoesOn << (index * kLengthBits);
    if (byte < kLengthGoesOn) return TakeBytes(length);
  }
}

// A library may be named before any record. Classes are known by their names alone.
RecordType Reader::TakeRecordType() {
  while (true) {
    const RecordType type{TakeByte()};
    if (type != RecordType::kLibrary) return type;
    TakeInt32();
    TakeText();
  }
}

// Gives the class name, for the types that have one.
std::string_view Reader::TakeTypeDetail(BinaryType type) {
  switch (type) {
    case BinaryType::kString:
      return {};
    case BinaryType::kPrimitive:
      Require(PrimitiveType{TakeByte()} == PrimitiveType::kInt32, "unknown kind of number");
      return {};
    case BinaryType::kPrimitiveArray:
      Require(PrimitiveType{TakeByte()} == PrimitiveType::kByte, "unknown kind of array");
      return {};
    case BinaryType::kSystemClass:
      return TakeText();
    case BinaryType::kClass: {
      const std::string_view name = TakeText();
      TakeInt32();  // Its library.
      return name;
    }
  }
  throw std::runtime_error("unknown kind of member");
}

const Class& Reader::TakeClass(bool is_system) {
  const auto found = std::ranges::find(classes_, TakeText(), &Class::name);
  Require(found != classes_.end() && (*found)->is_system == is_system, "unknown class");
  const Class& known = **found;
  Require(TakeCount() == std::ssize(known.members), "a class has other members");

  std::vector<Member> members(known.members.size());
  for (auto& member : members) member.name = TakeText();
  for (auto& member : members) member.type = BinaryType{TakeByte()};
  for (auto& member : members) member.class_name = TakeTypeDetail(member.type);
  Require(std::ranges::equal(members, known.members), "a class has other members");
  if (!is_system) TakeInt32();  // Its library.
  return known;
}

Value Reader::TakeValue(RecordType type, int depth) {
  Require(depth <= kMaxDepth, "objects are nested too deeply");
  if (type == RecordType::kNull) return {};
  const ObjectId id = TakeInt32();
  if (type != RecordType::kReference) {
    Require(records_.emplace(id, TakeRecord(type, depth)).second, "an id is used twice");
  }
  return Reference{id};
}

Reader::Record Reader::TakeRecord(RecordType type, int depth) {
  switch (type) {
    case RecordType::kClassWithMembersAndTypes:
      return TakeMembers(TakeClass(false), depth);
    case RecordType::kSystemClassWithMembersAndTypes:
      return TakeMembers(TakeClass(true), depth);
    case RecordType::kClassWithId:
      return TakeMembers(*Follow(Reference{TakeInt32()}, kObject).type, depth);
    case RecordType::kBinaryArray:
      return TakeArray(depth);
    case RecordType::kString:
      return {.kind = type, .bytes = TakeText()};
    case RecordType::kPrimitiveArray: {
      const std::int32_t length = TakeCount();
      TakeTypeDetail(BinaryType::kPrimitiveArray);
      return {.kind = type, .bytes = TakeBytes(length)};
    }
    default:
      throw std::runtime_error("unknown kind of record");
  }
}

Reader::Record Reader::TakeMembers(const Class& type, int depth) {
  Record object{.kind = kObject, .type = &type};
  for (const auto& member : type.members) {
    object.values.push_back(member.type == BinaryType::kPrimitive
                                ? Value(TakeInt32())
                                : TakeValue(TakeRecordType(), depth + 1));
  }
  return object;
}

Reader::Record Reader::TakeArray(int depth) {
  Require(TakeByte() == kSingleArray && TakeInt32() == 1, "an array has several dimensions");
  const std::int32_t length = TakeCount();
  Require(BinaryType{TakeByte()} == BinaryType::kClass, "unknown kind of array");
  TakeTypeDetail(BinaryType::kClass);

  Record array{.kind = RecordType::kBinaryArray};
  std::int64_t taken = 0;
  while (taken < length) {
    const RecordType type = TakeRecordType();
    if (type == RecordType::kNullMultiple256) {
      taken += TakeByte();
    } else if (type == RecordType::kNullMultiple) {
      taken += TakeCount();
    } else {
      const Value element = TakeValue(type, depth + 1);
      const bool no_null_yet = taken++ == std::ssize(array.values) && type != RecordType::kNull;
      if (no_null_yet) array.values.push_back(element);
    }
  }
  Require(taken == length, "an array overflows");
  return array;
}

const Reader::Record& Reader::Follow(const Value& value, RecordType kind) const {
  const auto* reference = std::get_if<Reference>(&value);
  const auto found = reference ? records_.find(reference->id) : records_.end();
  Require(found != records_.end() && found->second.kind == kind, "a reference leads astray");
  return found->second;
}

std::optional<std::string> Reader::Copy(const Value& value, RecordType kind) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  const std::string_view bytes = Follow(value, kind).bytes;
  bytes_copied_ += bytes.size();
  Require(bytes_copied_ <= kMaxBytesCopied, "the content is too large");
  return std::string(bytes);
}

}  // namespace state::nrbf
