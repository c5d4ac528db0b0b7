// The tree that a stanza lives in. An element is a value: it owns its attributes and children,
// a copy is deep, and a child stays where it is for as long as its parent holds it.
//
//   XmlElement& query = iq.AddChild({"tazu:iq:usehint", "query"});
//   query.AddChild("type", "solve");
//
//   for (const XmlElement& level : query.Children("puzzle")) Use(level.ChildText("grid"));
//
// No text is ever absent: what is missing reads as "".
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "xmpp/xml/qname.h"

namespace xmpp {

class XmlElement;
class XmlText;

// A prefix and the namespace it stands for; the prefix "" is the default namespace.
struct XmlnsBinding {
  std::string_view prefix;
  std::string_view ns;
};

// An element or a text, as one of its parent's children.
class XmlChild {
 public:
  virtual ~XmlChild() = default;

  const XmlChild* NextChild() const { return next_.get(); }
  bool IsText() const { return AsText() != nullptr; }
  // Null when the child is of the other kind.
  virtual const XmlElement* AsElement() const { return nullptr; }
  virtual const XmlText* AsText() const { return nullptr; }

 protected:
  XmlChild() = default;
  // A place among siblings belongs to the node and not to its value.
  XmlChild(const XmlChild&) {}
  XmlChild& operator=(const XmlChild&) { return *this; }

 private:
  friend class XmlElement;

  std::unique_ptr<XmlChild> next_;
};

class XmlText final : public XmlChild {
 public:
  explicit XmlText(std::string_view text) : Text(text) {}

  const XmlText* AsText() const override { return this; }
  void AddText(std::string_view text) { Text += text; }

  std::string Text;
};

class XmlAttr {
 public:
  XmlAttr(QName name, std::string_view value) : name_(name), value_(value) {}

  QName Name() const { return name_.Get(); }
  const std::string& Value() const { return value_; }
  const XmlAttr* NextAttr() const { return next_.get(); }

 private:
  friend class XmlElement;

  std::unique_ptr<XmlAttr> next_;
  StoredQName name_;
  std::string value_;
};

class XmlElement final : public XmlChild {
 public:
  class Range;

  // With `use_default_ns` the element declares its namespace, in an xmlns attribute.
  explicit XmlElement(QName name, bool use_default_ns = false);
  XmlElement(const XmlElement& other);
  XmlElement(XmlElement&& other) noexcept;
  XmlElement& operator=(XmlElement other) noexcept;
  ~XmlElement() override;

  const XmlElement* AsElement() const override { return this; }

  QName Name() const { return name_.Get(); }
  void SetName(QName name);

  // Attributes keep their order. Only AddAttr makes a second one of a name; the rest use the first.
  const std::string& Attr(QName name) const;
  bool HasAttr(QName name) const;
  const XmlAttr* FirstAttr() const { return first_attr_.get(); }
  void SetAttr(QName name, std::string_view value);
  // Here and below, `depth` first steps that many times into the last child.
  void AddAttr(QName name, std::string_view value, int depth = 0);
  void ClearAttr(QName name);

  // Each gives null when there is none. First... looks at children, Next... at later siblings.
  const XmlChild* FirstChild() const { return first_child_.get(); }
  const XmlChild* LastChild() const { return last_child_; }
  const XmlElement* FirstElement() const;
  const XmlElement* NextElement() const;
  const XmlElement* FirstNamed(QName name) const;
  XmlElement* FirstNamed(QName name);
  const XmlElement* NextNamed(QName name) const;
  const XmlElement* FirstWithNamespace(std::string_view ns) const;
  const XmlElement* NextWithNamespace(std::string_view ns) const;
  // QN_EMPTY when there is no child element.
  QName FirstElementName() const;
  // Every child element of that name, for a range-based loop.
  Range AllNamed(QName name) const;

  // The text of an element whose only child is text; "" for mixed content too.
  const std::string& BodyText() const;
  const std::string& TextNamed(QName name) const;

  // Short forms for the usual case, a child in this element's own namespace.
  const XmlElement* Child(std::string_view local) const;
  Range Children(std::string_view local) const;
  const std::string& ChildText(std::string_view local) const;

  // These append a child and return it, to be filled further. AddChild makes one that declares its
  // namespace: that of `name`, or else this element's own.
  XmlElement& AddChild(QName name, std::string_view text = {});
  // A template, or {"ns", "local"} would also read as a string_view's two ends.
  template <std::convertible_to<std::string_view> Text>
  XmlElement& AddChild(const Text& local, std::string_view text = {}) {
    return AddChild(QName(Name().Namespace(), local), text);
  }
  XmlElement& AddElement(XmlElement child, int depth = 0);
  // Null is ignored.
  XmlElement* AddElement(std::unique_ptr<XmlElement> child);
  XmlElement& FindOrAddNamedChild(QName name);

  // Joins a text that is already the last child; "" adds nothing.
  void AddText(std::string_view text, int depth = 0);
  // Replaces all children.
  void SetBodyText(std::string_view text);

  // Null removes the first child.
  void RemoveChildAfter(const XmlChild* predecessor);
  void ClearNamedChildren(QName name);
  void ClearChildren();

  // The element as XML text, with no namespace in scope, or with those of `xmlns`.
  std::string Str() const;
  void Print(std::string& out, std::span<const XmlnsBinding> xmlns) const;

 private:
  XmlAttr* FindAttr(QName name) const;
  XmlElement& Descend(int depth);
  void Append(std::unique_ptr<XmlChild> child);
  void SwapContent(XmlElement& other) noexcept;

  StoredQName name_;
  std::unique_ptr<XmlAttr> first_attr_;
  XmlAttr* last_attr_ = nullptr;
  std::unique_ptr<XmlChild> first_child_;
  XmlChild* last_child_ = nullptr;
};

// An element and its later siblings of the same name. It is its own iterator.
class XmlElement::Range {
 public:
  explicit Range(const XmlElement* first = nullptr) : at_(first) {}

  Range begin() const { return *this; }
  Range end() const { return Range(); }
  const XmlElement& operator*() const { return *at_; }
  Range& operator++() { return *this = Range(at_->NextNamed(at_->Name())); }
  bool operator==(const Range&) const = default;

 private:
  const XmlElement* at_;
};

}  // namespace xmpp
