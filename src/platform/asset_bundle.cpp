/*
 * Reads a bundle file into memory and runs it through a streaming CBOR parser, whose callbacks
 * fill the map as names and byte strings arrive. A callback that returns false ends the parse, and
 * the caller then gets nothing, not the entries gathered so far.
 */
#include "platform/asset_bundle.h"

#include <nlohmann/json.hpp>

#include "base/files.h"

namespace platform {
namespace {

using nlohmann::json;

// Takes one map of names and bytes, and stops at anything else. Nothing may nest, so no file can
// lead the parser deep into the stack.
struct BundleReader : json::json_sax_t {
  // The first map finds begun false and is let in; a second one finds it true and stops the parse.
  bool start_object(std::size_t) override { return !std::exchange(begun, true); }
  bool end_object() override { return true; }
  bool key(std::string& text) override {
    name = std::move(text);
    return true;
  }
  bool binary(binary_t& bytes) override {
    bundle[name] = std::make_shared<const std::string>(bytes.begin(), bytes.end());
    // A file that is one bare byte string gets here before any map has begun, and is refused.
    return begun;
  }

  bool null() override { return false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t) override { return false; }
  bool number_unsigned(number_unsigned_t) override { return false; }
  bool number_float(number_float_t, const std::string&) override { return false; }
  bool string(std::string&) override { return false; }
  bool start_array(std::size_t) override { return false; }
  bool end_array() override { return false; }
  bool parse_error(std::size_t, const std::string&, const json::exception&) override {
    return false;
  }

  AssetBundle bundle;
  std::string name;
  bool begun = false;
};

}  // namespace

std::optional<AssetBundle> ReadAssetBundle(const std::string& path) {
  const auto bytes = base::ReadFile(path);
  BundleReader reader;
  if (!bytes || !json::sax_parse(*bytes, &reader, json::input_format_t::cbor)) return std::nullopt;
  return std::move(reader.bundle);
}

}  // namespace platform
