#include "state/files/nrbf_writer.h"

namespace state::nrbf {

Writer::Writer(std::string_view library) {
  constexpr ObjectId kNoHeaders = -1;
  Put(RecordType::kHeader);
  for (const std::int32_t field : {kRoot, kNoHeaders, kMajorVersion, kMinorVersion}) Int32(field);
  Put(RecordType::kLibrary);
  Int32(kLibrary);
  PutText(library);
}

void Writer::BeginObject(ObjectId id, const Class& type) {
  if (const auto [first, added] = described_by_.try_emplace(&type, id); !added) {
    Put(RecordType::kClassWithId);
    Int32(id);
    Int32(first->second);
    return;
  }
  Put(type.is_system ? RecordType::kSystemClassWithMembersAndTypes
                     : RecordType::kClassWithMembersAndTypes);
  Int32(id);
  PutText(type.name);
  Int32(static_cast<std::int32_t>(type.members.size()));
  for (const auto& member : type.members) PutText(member.name);
  for (const auto& member : type.members) Put(member.type);
  for (const auto& member : type.members) PutTypeDetail(member);
  if (!type.is_system) Int32(kLibrary);
}

void Writer::BeginArray(ObjectId id, const Class& element_type, std::size_t length) {
  constexpr int kRank = 1;
  Put(RecordType::kBinaryArray);
  Int32(id);
  Put(kSingleArray);
  Int32(kRank);
  Int32(static_cast<std::int32_t>(length));
  Put(BinaryType::kClass);
  PutTypeDetail({.type = BinaryType::kClass, .class_name = element_type.name});
}

void Writer::ByteArray(ObjectId id, std::string_view bytes) {
  Put(RecordType::kPrimitiveArray);
  Int32(id);
  Int32(static_cast<std::int32_t>(bytes.size()));
  Put(PrimitiveType::kByte);
  bytes_ += bytes;
}

void Writer::Int32(std::int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) Put(static_cast<std::uint32_t>(value) >> shift);
}

void Writer::Text(std::string_view text) {
  Put(RecordType::kString);
  Int32(next_id_++);
  PutText(text);
}

ObjectId Writer::Reference() {
  Put(RecordType::kReference);
  Int32(next_id_);
  return next_id_++;
}

std::string Writer::Finish() {
  Put(RecordType::kMessageEnd);
  return std::move(bytes_);
}

void Writer::PutText(std::string_view text) {
  std::size_t length = text.size();
  for (; length >= kLengthGoesOn; length >>= kLengthBits) Put(length | kLengthGoesOn);
  Put(length);
  bytes_ += text;
}

void Writer::PutTypeDetail(const Member& member) {
  switch (member.type) {
    case BinaryType::kPrimitive:
      return Put(PrimitiveType::kInt32);
    case BinaryType::kPrimitiveArray:
      return Put(PrimitiveType::kByte);
    case BinaryType::kSystemClass:
      return PutText(member.class_name);
    case BinaryType::kClass:
      PutText(member.class_name);
      return Int32(kLibrary);
    case BinaryType::kString:
      return;
  }
}

}  // namespace state::nrbf
