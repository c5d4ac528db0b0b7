#include "xmpp/xml/qname.h"

namespace xmpp {

std::string QName::Merged() const {
  std::string merged(namespace_);
  if (!merged.empty()) merged += ':';
  return merged.append(local_);
}

StoredQName::StoredQName(QName name) : split_(name.Namespace().size()) {
  texts_.reserve(split_ + name.LocalPart().size());
  texts_.append(name.Namespace()).append(name.LocalPart());
}

}  // namespace xmpp
