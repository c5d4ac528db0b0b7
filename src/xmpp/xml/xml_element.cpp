/*
 * Keeps an element's attributes and children in two singly linked lists, where each link owns the
 * next and a raw last pointer lets additions skip the walk. Append, AddAttr, RemoveChildAfter and
 * ClearAttr keep that pointer on the final link, or null when the list is empty. Copying rebuilds
 * both lists, while moving and assigning swap them. Lookups scan from the front and give the first
 * match.
 */
#include "xmpp/xml/xml_element.h"

#include <stdexcept>
#include <utility>

#include "xmpp/xml/xml_printer.h"

namespace xmpp {
namespace {

// Gives the getters that return a reference something lasting to refer to when there is no text.
const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

// The first element, from `child` on, that `accepts` takes.
const XmlElement* FindElement(const XmlChild* child, auto accepts) {
  for (; child; child = child->NextChild()) {
    const XmlElement* element = child->AsElement();
    if (element && accepts(element->Name())) return element;
  }
  return nullptr;
}

bool AnyName(QName) { return true; }

auto Named(QName wanted) {
  return [wanted](QName name) { return name == wanted; };
}

auto InNamespace(std::string_view ns) {
  return [ns](QName name) { return name.Namespace() == ns; };
}

}  // namespace

XmlElement::XmlElement(QName name, bool use_default_ns) : name_(name) {
  // A name in no namespace is declared too, as an empty xmlns, which undoes a default inherited
  // from a parent.
  if (use_default_ns) AddAttr(QN_XMLNS, name.Namespace());
}

// The base copy takes no siblings, so the result stands alone. Child elements come back through
// this constructor, so recursion goes as deep as the tree.
XmlElement::XmlElement(const XmlElement& other) : XmlChild(other), name_(other.name_) {
  for (const XmlAttr* attr = other.FirstAttr(); attr; attr = attr->NextAttr()) {
    AddAttr(attr->Name(), attr->Value());
  }
  for (const XmlChild* child = other.FirstChild(); child; child = child->NextChild()) {
    if (const XmlText* text = child->AsText()) {
      Append(std::make_unique<XmlText>(*text));
    } else {
      Append(std::make_unique<XmlElement>(*child->AsElement()));
    }
  }
}

// The source ends up with an empty name and no content, but keeps its place among its siblings.
XmlElement::XmlElement(XmlElement&& other) noexcept : name_(QN_EMPTY) { SwapContent(other); }

// The parameter is complete before anything here changes, so an element can be assigned a copy of
// its own descendant. The old content goes with the parameter.
XmlElement& XmlElement::operator=(XmlElement other) noexcept {
  SwapContent(other);
  return *this;
}

XmlElement::~XmlElement() {
  // Link by link: left to its destructors, a list would recurse once for every item.
  while (first_attr_) first_attr_ = std::move(first_attr_->next_);
  ClearChildren();
}

// The new name is stored before the old one is released, so `name` may point into the old one.
void XmlElement::SetName(QName name) { name_ = StoredQName(name); }

const std::string& XmlElement::Attr(QName name) const {
  const XmlAttr* attr = FindAttr(name);
  return attr ? attr->value_ : EmptyText();
}

bool XmlElement::HasAttr(QName name) const { return FindAttr(name) != nullptr; }

void XmlElement::SetAttr(QName name, std::string_view value) {
  if (XmlAttr* attr = FindAttr(name)) {
    attr->value_ = value;
  } else {
    AddAttr(name, value);
  }
}

void XmlElement::AddAttr(QName name, std::string_view value, int depth) {
  XmlElement& target = Descend(depth);
  // The link to fill is the last attribute's next_, or first_attr_ in an empty list. Equal names
  // are not looked for; a second one stays behind the first, where FindAttr doesn't reach it.
  auto& link = target.last_attr_ ? target.last_attr_->next_ : target.first_attr_;
  link = std::make_unique<XmlAttr>(name, value);
  target.last_attr_ = link.get();
}

void XmlElement::ClearAttr(QName name) {
  XmlAttr* previous = nullptr;
  // `link` is the pointer that owns the current attribute, so the front one is unlinked like the
  // others.
  for (auto* link = &first_attr_; *link; link = &previous->next_) {
    if ((*link)->Name() == name) {
      // Has to precede the unlinking, which deletes the attribute. If it was the only one,
      // `previous` is null and so is last_attr_ afterwards.
      if (link->get() == last_attr_) last_attr_ = previous;
      *link = std::move((*link)->next_);
      return;
    }
    previous = link->get();
  }
}

const XmlElement* XmlElement::FirstElement() const { return FindElement(FirstChild(), AnyName); }

const XmlElement* XmlElement::NextElement() const { return FindElement(NextChild(), AnyName); }

const XmlElement* XmlElement::FirstNamed(QName name) const {
  return FindElement(FirstChild(), Named(name));
}

XmlElement* XmlElement::FirstNamed(QName name) {
  return const_cast<XmlElement*>(std::as_const(*this).FirstNamed(name));
}

const XmlElement* XmlElement::NextNamed(QName name) const {
  return FindElement(NextChild(), Named(name));
}

const XmlElement* XmlElement::FirstWithNamespace(std::string_view ns) const {
  return FindElement(FirstChild(), InNamespace(ns));
}

const XmlElement* XmlElement::NextWithNamespace(std::string_view ns) const {
  return FindElement(NextChild(), InNamespace(ns));
}

QName XmlElement::FirstElementName() const {
  const XmlElement* first = FirstElement();
  return first ? first->Name() : QN_EMPTY;
}

// The range takes the name from the element it stands at, so `name` need not outlive this call.
XmlElement::Range XmlElement::AllNamed(QName name) const { return Range(FirstNamed(name)); }

const std::string& XmlElement::BodyText() const {
  // First and last are the same node only when there is exactly one child.
  const bool sole_text = last_child_ && last_child_ == FirstChild() && last_child_->IsText();
  return sole_text ? last_child_->AsText()->Text : EmptyText();
}

const std::string& XmlElement::TextNamed(QName name) const {
  const XmlElement* child = FirstNamed(name);
  return child ? child->BodyText() : EmptyText();
}

const XmlElement* XmlElement::Child(std::string_view local) const {
  return FirstNamed({Name().Namespace(), local});
}

XmlElement::Range XmlElement::Children(std::string_view local) const { return Range(Child(local)); }

const std::string& XmlElement::ChildText(std::string_view local) const {
  return TextNamed({Name().Namespace(), local});
}

XmlElement& XmlElement::AddChild(QName name, std::string_view text) {
  XmlElement& child = *AddElement(std::make_unique<XmlElement>(name, /*use_default_ns=*/true));
  child.AddText(text);
  return child;
}

XmlElement& XmlElement::AddElement(XmlElement child, int depth) {
  return *Descend(depth).AddElement(std::make_unique<XmlElement>(std::move(child)));
}

XmlElement* XmlElement::AddElement(std::unique_ptr<XmlElement> child) {
  XmlElement* const added = child.get();
  if (added) Append(std::move(child));
  return added;
}

XmlElement& XmlElement::FindOrAddNamedChild(QName name) {
  XmlElement* const found = FirstNamed(name);
  // A child made here carries no xmlns attribute, unlike one from AddChild.
  return found ? *found : AddElement(XmlElement(name));
}

void XmlElement::AddText(std::string_view text, int depth) {
  // Comes before Descend, so an empty text does not throw even where the depth doesn't exist.
  if (text.empty()) return;
  XmlElement& target = Descend(depth);
  // Text that arrives as "so" and then "lve" becomes one child, "solve". As two children, BodyText
  // would read it as "".
  if (target.last_child_ && target.last_child_->IsText()) {
    static_cast<XmlText*>(target.last_child_)->AddText(text);
  } else {
    target.Append(std::make_unique<XmlText>(text));
  }
}

void XmlElement::SetBodyText(std::string_view text) {
  // Copied first: the text may lie in a child that is about to go.
  const std::string body(text);
  ClearChildren();
  AddText(body);
}

// `predecessor` must be a child of this element, because last_child_ moves back to it when the
// final child goes. Nothing happens if no child follows it.
void XmlElement::RemoveChildAfter(const XmlChild* predecessor) {
  auto* const previous = const_cast<XmlChild*>(predecessor);
  auto& link = previous ? previous->next_ : first_child_;
  if (!link) return;
  if (link.get() == last_child_) last_child_ = previous;
  // The assignment takes the rest of the list out of the doomed child before deleting it, so the
  // later siblings survive.
  link = std::move(link->next_);
}

void XmlElement::ClearNamedChildren(QName name) {
  // The name may be that of a child that is about to go.
  const StoredQName doomed(name);
  // The last child that stays, or null while there is none. It stands still after a removal, as
  // the next child has moved up behind it. Clearing "a" from a, b, a removes the first, keeps b,
  // then removes the one after b.
  const XmlChild* kept = nullptr;
  while (const XmlChild* child = kept ? kept->NextChild() : FirstChild()) {
    if (!child->IsText() && child->AsElement()->Name() == doomed.Get()) {
      RemoveChildAfter(kept);
    } else {
      kept = child;
    }
  }
}

void XmlElement::ClearChildren() {
  while (first_child_) RemoveChildAfter(nullptr);
}

std::string XmlElement::Str() const {
  std::string text;
  Print(text, {});
  return text;
}

void XmlElement::Print(std::string& out, std::span<const XmlnsBinding> xmlns) const {
  XmlPrinter::PrintXml(out, *this, xmlns);
}

// Hands out a mutable attribute though the method is const, which SetAttr needs in order to change
// the value in place.
XmlAttr* XmlElement::FindAttr(QName name) const {
  XmlAttr* attr = first_attr_.get();
  while (attr && attr->Name() != name) attr = attr->next_.get();
  return attr;
}

// Follows last children only: depth 2 means the last child of this element's last child, and 0 or
// less means this element. A text in last place, or no child at all, throws.
XmlElement& XmlElement::Descend(int depth) {
  if (depth <= 0) return *this;
  if (!last_child_ || last_child_->IsText()) throw std::logic_error("No element at that depth");
  return static_cast<XmlElement*>(last_child_)->Descend(depth - 1);
}

// `child` must not be null, or last_child_ would become null while the list still had children;
// the public AddElement checks for that.
void XmlElement::Append(std::unique_ptr<XmlChild> child) {
  auto& link = last_child_ ? last_child_->next_ : first_child_;
  link = std::move(child);
  last_child_ = link.get();
}

// next_ is left alone, since swapping it would trade the siblings that follow each element. The
// last pointers stay right because the nodes themselves don't move.
void XmlElement::SwapContent(XmlElement& other) noexcept {
  std::swap(name_, other.name_);
  std::swap(first_attr_, other.first_attr_);
  std::swap(last_attr_, other.last_attr_);
  std::swap(first_child_, other.first_child_);
  std::swap(last_child_, other.last_child_);
}

}  // namespace xmpp
