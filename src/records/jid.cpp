/*
 * Splits an address into node, domain and resource, joins the parts again and compares addresses
 * without their resource. Validity rests on the domain alone.
 */
#include "records/jid.h"

#include <utility>

namespace records {

// The resource is cut off first, so an "@" inside it is not taken for the node's separator:
// "host/a@b" gives domain "host" and resource "a@b", with no node.
Jid::Jid(std::string_view text) {
  // A separator with nothing on its far side stays in the domain.
  if (const auto slash = text.find('/'); slash != text.npos && slash + 1 < text.size()) {
    resource_name_ = text.substr(slash + 1);
    text = text.substr(0, slash);
  }
  if (const auto at = text.find('@'); at != text.npos && at > 0) {
    node_name_ = text.substr(0, at);
    text.remove_prefix(at + 1);
  }
  domain_name_ = text;
}

Jid::Jid(std::string node, std::string domain, std::string resource) {
  if (domain.empty()) return;
  node_name_ = std::move(node);
  domain_name_ = std::move(domain);
  resource_name_ = std::move(resource);
}

std::string Jid::Str() const {
  if (!IsValid()) return {};
  std::string text = node_name_.empty() ? domain_name_ : node_name_ + '@' + domain_name_;
  if (!resource_name_.empty()) text += '/' + resource_name_;
  return text;
}

// Passes through the three-part constructor, so without a domain the result is the empty Jid.
Jid Jid::BareJid() const { return {node_name_, domain_name_, ""}; }

bool Jid::BareEquals(const Jid& other) const {
  return node_name_ == other.node_name_ && domain_name_ == other.domain_name_;
}

}  // namespace records
