/*
 * Keeps the declarations in one list, innermost last, and searches it backwards, so that a later
 * binding hides an earlier one of the same prefix. A frame is just the count at its opening, and
 * popping it restores that count. AddNewPrefix asks PrefixForNs whether a prefix already serves,
 * and otherwise binds one that NsForPrefix does not know.
 */
#include "xmpp/xml/xmlns_stack.h"

#include "base/text.h"

namespace xmpp {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The last run of letters in `ns`, leaving aside an ending such as ".xsd".
std::string_view LastWord(std::string_view ns) {
  constexpr std::size_t kLongestEnding = 5;
  const auto dot = ns.rfind('.');
  // "urn:shop:cart.xsd" loses ".xsd", which is 4 long, and so gives "cart".
  if (dot != ns.npos && dot > 0 && ns.size() - dot <= kLongestEnding) ns = ns.substr(0, dot);
  while (!ns.empty() && !IsLetter(ns.back())) ns.remove_suffix(1);
  std::size_t start = ns.size();
  while (start > 0 && IsLetter(ns[start - 1])) --start;
  return ns.substr(start);
}

}  // namespace

void XmlnsStack::PopFrame() {
  count_ = frames_.back();
  frames_.pop_back();
}

void XmlnsStack::AddXmlns(std::string_view prefix, std::string_view ns) {
  if (count_ == bindings_.size()) bindings_.emplace_back();
  Binding& binding = bindings_[count_++];
  binding.prefix = prefix;
  binding.ns = ns;
}

void XmlnsStack::Reset() {
  count_ = 0;
  frames_.clear();
}

std::optional<std::string_view> XmlnsStack::NsForPrefix(std::string_view prefix) const {
  // Names that begin this way are reserved, so "xmlfoo" counts as unbound even after AddXmlns.
  if (prefix.starts_with("xml") || prefix.starts_with("XML")) {
    if (prefix == STR_XML) return NS_XML;
    if (prefix == STR_XMLNS) return NS_XMLNS;
    return std::nullopt;
  }
  for (std::size_t i = count_; i-- > 0;) {
    if (bindings_[i].prefix == prefix) return bindings_[i].ns;
  }
  return prefix.empty() ? std::optional(STR_EMPTY) : std::nullopt;
}

bool XmlnsStack::PrefixMatchesNs(std::string_view prefix, std::string_view ns) const {
  return NsForPrefix(prefix) == ns;
}

std::optional<std::string_view> XmlnsStack::PrefixForNs(std::string_view ns, bool is_attr) const {
  if (ns == NS_XML) return STR_XML;
  if (ns == NS_XMLNS) return STR_XMLNS;
  // An attribute without a prefix has no namespace, whatever the default is, so "" serves one only
  // when `ns` is empty.
  if (is_attr ? ns.empty() : PrefixMatchesNs("", ns)) return STR_EMPTY;
  for (std::size_t i = count_; i-- > 0;) {
    const std::string& prefix = bindings_[i].prefix;
    // The prefix may have been bound again further in: with "a" bound to X outside and to Y
    // inside, it no longer stands for X.
    if (bindings_[i].ns == ns && !prefix.empty() && PrefixMatchesNs(prefix, ns)) return prefix;
  }
  return std::nullopt;
}

std::optional<std::string> XmlnsStack::AddNewPrefix(std::string_view ns, bool is_attr) {
  if (PrefixForNs(ns, is_attr)) return std::nullopt;
  // No prefix may stand for "no namespace": the default is taken back instead.
  std::string prefix;
  if (!ns.empty()) {
    std::string suggestion = SuggestPrefix(ns);
    // A reserved prefix can never be bound.
    if (suggestion.starts_with(STR_XML)) suggestion = "ns";
    prefix = suggestion;
    // With "ns" and "ns2" both bound, a suggestion of "ns" ends as "ns3".
    for (int n = 2; NsForPrefix(prefix); ++n) prefix = suggestion + std::to_string(n);
  }
  AddXmlns(prefix, ns);
  return prefix;
}

std::string XmlnsStack::FormatQName(QName name, bool is_attr) const {
  // A namespace that no prefix serves falls back to an empty prefix, so AddNewPrefix has to come
  // first.
  return QName(PrefixForNs(name.Namespace(), is_attr).value_or(""), name.LocalPart()).Merged();
}

std::string XmlnsStack::SuggestPrefix(std::string_view ns) {
  constexpr std::size_t kLongestWhole = 4;
  constexpr std::size_t kAbbreviation = 3;
  std::string_view word = LastWord(ns);
  if (word.size() > kLongestWhole) word = word.substr(0, kAbbreviation);
  const std::string candidate = base::ToLower(word);
  return base::Contains(candidate, STR_XML) ? candidate : "ns";
}

}  // namespace xmpp
