// An XMPP address, "node@domain/resource". A plain value: nothing is validated, escaped or
// case-folded, and every comparison is exact.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace records {

class Jid {
 public:
  Jid() = default;
  // The resource follows the first "/"; the node precedes the first "@" of what is left.
  explicit Jid(std::string_view text);
  // An empty domain gives the empty Jid.
  Jid(std::string node, std::string domain, std::string resource);

  const std::string& Node() const { return node_name_; }
  const std::string& Domain() const { return domain_name_; }
  const std::string& Resource() const { return resource_name_; }

  // Empty when there is no domain.
  std::string Str() const;
  std::string ToString() const { return Str(); }

  bool IsValid() const { return !domain_name_.empty(); }
  bool IsFull() const { return IsValid() && !resource_name_.empty(); }

  // The same address without its resource.
  Jid BareJid() const;
  bool BareEquals(const Jid& other) const;
  bool Equals(const Jid& other) const { return *this == other; }
  auto operator<=>(const Jid&) const = default;

 private:
  std::string node_name_;
  std::string domain_name_;
  std::string resource_name_;
};

}  // namespace records
