/*
 * Joins a name's two texts, with a colon in Merged and without one in StoredQName, where
 * namespace_size_ marks the split.
 */
#include "xmpp/xml/qname.h"

namespace xmpp {

std::string QName::Merged() const {
  std::string merged(namespace_);
  if (!merged.empty()) merged += ':';
  return merged.append(local_);
}

StoredQName::StoredQName(QName name)
    : namespace_size_(name.Namespace().size()), local_size_(name.LocalPart().size()) {
  const std::size_t size = namespace_size_ + local_size_;
  // Two texts of 56 bytes together still fit in short_.
  if (size > sizeof short_) long_ = std::make_unique_for_overwrite<char[]>(size);
  char* const texts = long_ ? long_.get() : short_;
  name.Namespace().copy(texts, namespace_size_);
  name.LocalPart().copy(texts + namespace_size_, local_size_);
}

}  // namespace xmpp
