// The qualified name of an element or attribute.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace xmpp {

// Like std::string_view, a QName only points at its two texts, so that a constant costs nothing:
//
//   constexpr QName QN_USE_HINT_QUERY{"tazu:iq:usehint", "query"};
//
// Elements copy the names they are given; a name read from one is valid while that element is.
class QName {
 public:
  constexpr QName() = default;
  constexpr QName(std::string_view ns, std::string_view local) : local_(local), namespace_(ns) {}
  // Splits at the last ":"; without one the name is in no namespace.
  constexpr explicit QName(std::string_view merged) : local_(merged) {
    if (const auto colon = merged.rfind(':'); colon != merged.npos) {
      namespace_ = merged.substr(0, colon);
      local_ = merged.substr(colon + 1);
    }
  }

  constexpr std::string_view Namespace() const { return namespace_; }
  constexpr std::string_view LocalPart() const { return local_; }
  std::string Merged() const;

  constexpr bool Equals(QName other) const { return *this == other; }
  // Orders by local name, then by namespace.
  constexpr int CompareTo(QName other) const { return *this < other ? -1 : *this > other; }
  constexpr auto operator<=>(const QName&) const = default;

 private:
  std::string_view local_;
  std::string_view namespace_;
};

// A QName that holds its own texts.
class StoredQName {
 public:
  explicit StoredQName(QName name);
  StoredQName(const StoredQName& other) : StoredQName(other.Get()) {}
  StoredQName(StoredQName&&) noexcept = default;
  StoredQName& operator=(StoredQName&&) noexcept = default;

  QName Get() const {
    const char* texts = long_ ? long_.get() : short_;
    return {{texts, namespace_size_}, {texts + namespace_size_, local_size_}};
  }

 private:
  // Parsing is mostly allocation, and nearly every name of the game's fits here without one.
  char short_[56];
  std::unique_ptr<char[]> long_;
  std::uint32_t namespace_size_;
  std::uint32_t local_size_;
};

inline namespace XmlConstants {

inline constexpr std::string_view STR_EMPTY = "";
inline constexpr std::string_view NS_XML = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view NS_XMLNS = "http://www.w3.org/2000/xmlns/";
inline constexpr std::string_view STR_XMLNS = "xmlns";
inline constexpr std::string_view STR_XML = "xml";
inline constexpr std::string_view STR_VERSION = "version";
inline constexpr std::string_view STR_ENCODING = "encoding";

inline constexpr QName QN_EMPTY;
// The attribute that declares a default namespace.
inline constexpr QName QN_XMLNS{"", STR_XMLNS};

}  // namespace XmlConstants
}  // namespace xmpp
