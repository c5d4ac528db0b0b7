// As much of the MS-NRBF object-graph format as the record files need: objects, texts, 32-bit
// integers, byte arrays and one-dimensional arrays of objects.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace state::nrbf {

using ObjectId = std::int32_t;

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::uint8_t kSingleArray = 0;

// A text's length is written seven bits at a time, lowest first.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kLengthGoesOn = 1 << kLengthBits;

enum class RecordType : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kString = 6,
  kBinaryArray = 7,
  kReference = 9,
  kNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kNullMultiple256 = 13,
  kNullMultiple = 14,
  kPrimitiveArray = 15,
};

enum class BinaryType : std::uint8_t {
  kPrimitive = 0,  // Always a 32-bit integer here.
  kString = 1,
  kSystemClass = 3,
  kClass = 4,
  kPrimitiveArray = 7,  // Always of bytes here.
};

enum class PrimitiveType : std::uint8_t { kByte = 2, kInt32 = 8 };

struct Member {
  std::string_view name;
  BinaryType type;
  // For the two class types.
  std::string_view class_name = {};

  bool operator==(const Member&) const = default;
};

struct Class {
  std::string_view name;
  std::span<const Member> members;
  // One of the format's own library, and not of ours.
  bool is_system = false;
};

}  // namespace state::nrbf
