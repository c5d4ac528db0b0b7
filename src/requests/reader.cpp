/*
 * Turns the children and attributes of an element, which may be missing, into texts and numbers.
 * Lookups of children by name go through Child or Children, which give an empty result for a
 * missing element, so calls can be chained without checks between them. The Find methods report a
 * missing value as nullopt, and Int and Int64 build on them by putting in the caller's fallback. A
 * Reader holds a bare pointer, so the element must outlive it.
 */
#include "requests/reader.h"

#include "base/received_text.h"
#include "xmpp/xml/xml_element.h"

namespace requests {

Reader Reader::Child(std::string_view name) const {
  return Reader(element_ ? element_->Child(name) : nullptr);
}

std::vector<Reader> Reader::Children(std::string_view name) const {
  std::vector<Reader> children;
  if (!element_) return children;
  for (const xmpp::XmlElement& child : element_->Children(name)) children.emplace_back(&child);
  return children;
}

std::vector<std::string> Reader::Texts(std::string_view name) const {
  std::vector<std::string> texts;
  // A child without text adds an empty string, so there is one text for each child.
  for (const Reader child : Children(name)) texts.push_back(child.Text());
  return texts;
}

std::string Reader::Text() const { return element_ ? element_->BodyText() : ""; }

std::string Reader::Shown(std::string_view name, std::size_t most, std::string_view what) const {
  const Reader child = Child(name);
  return child ? base::ReceivedText(child.element_->BodyText(), most, what) : "";
}

std::optional<std::string> Reader::FindShown(std::string_view name, std::size_t most,
                                             std::string_view what) const {
  const Reader child = Child(name);
  // Reports a missing child as nullopt, where Shown gives an empty text.
  if (!child) return std::nullopt;
  return base::ReceivedText(child.element_->BodyText(), most, what);
}

std::optional<std::string> Reader::FindShownAttribute(std::string_view name, std::size_t most,
                                                      std::string_view what) const {
  const std::optional<std::string> text = FindAttribute(name);
  if (!text) return std::nullopt;
  return base::ReceivedText(*text, most, what);
}

std::string Reader::Sentence(std::string_view name, std::size_t most, std::string_view what) const {
  const Reader child = Child(name);
  if (!child) return "";
  return base::ReceivedSentence(child.element_->BodyText(), most, base::kLongestNameInASentence,
                                what);
}

std::string Reader::Attribute(std::string_view name) const {
  return element_ ? element_->Attr({"", name}) : "";
}

std::optional<std::string> Reader::FindAttribute(std::string_view name) const {
  // Attribute gives an empty text for an absent attribute too; asking HasAttr first keeps absent
  // and empty apart.
  if (!element_ || !element_->HasAttr({"", name})) return std::nullopt;
  return element_->Attr({"", name});
}

std::optional<std::string> Reader::FindText(std::string_view name) const {
  const Reader child = Child(name);
  return child ? std::optional(child.Text()) : std::nullopt;
}

std::optional<int> Reader::FindInt(std::string_view name) const {
  // Here nullopt covers both a missing child and a text that is no number; FindText can tell the
  // two apart.
  return base::ParseInt(Text(name));
}

std::optional<std::int64_t> Reader::FindInt64(std::string_view name) const {
  return base::ParseInt64(Text(name));
}

std::int64_t Reader::Int64(std::string_view name, std::int64_t fallback) const {
  return FindInt64(name).value_or(fallback);
}

int Reader::Int(std::string_view name, int fallback) const {
  // With a fallback of 5, a missing child or "abc" gives 5, but "0" gives 0.
  return FindInt(name).value_or(fallback);
}

double Reader::Number(std::string_view name, double fallback) const {
  return base::ParseDouble(Text(name)).value_or(fallback);
}

bool Reader::Bool(std::string_view name, bool fallback) const {
  // The fallback decides for a missing child, so a caller that passes true reads silence as a yes.
  return base::ParseBool(Text(name)).value_or(fallback);
}

bool Reader::Flag(std::string_view name) const {
  // FindText rather than Text, since Text gives an empty string for a missing child, which would
  // then count as set. "0", "2" and "true" all give false.
  const auto text = FindText(name);
  return text && (text->empty() || base::ParseInt(*text) == 1);
}

}  // namespace requests
