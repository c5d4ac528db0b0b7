// The namespace declarations in force at a point of a document, in one frame an open element.
// A view that it gives out is valid until the stack next changes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xmpp/xml/qname.h"

namespace xmpp {

class XmlnsStack {
 public:
  void PushFrame() { frames_.push_back(count_); }
  void PopFrame();
  // The prefix "" declares the default namespace.
  void AddXmlns(std::string_view prefix, std::string_view ns);
  void RemoveXmlns() { --count_; }
  void Reset();

  // Nothing for a prefix that is not bound; "" is bound to "" until it is declared.
  std::optional<std::string_view> NsForPrefix(std::string_view prefix) const;
  bool PrefixMatchesNs(std::string_view prefix, std::string_view ns) const;
  // A prefix that stands for `ns` here. The default namespace does not apply to attributes.
  std::optional<std::string_view> PrefixForNs(std::string_view ns, bool is_attr) const;
  // Declares a prefix for `ns` and gives it, unless one already serves.
  std::optional<std::string> AddNewPrefix(std::string_view ns, bool is_attr);
  std::string FormatQName(QName name, bool is_attr) const;

  static std::string SuggestPrefix(std::string_view ns);

 private:
  struct Binding {
    std::string prefix;
    std::string ns;
  };

  // Only the first `count_` are in force. The rest are kept for their memory, because nearly every
  // element of the game's stanzas declares its namespace again.
  std::vector<Binding> bindings_;
  std::size_t count_ = 0;
  std::vector<std::size_t> frames_;
};

}  // namespace xmpp
