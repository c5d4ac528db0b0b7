// Turns a stream of bytes into parse events, keeping track of the namespaces in scope.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "xmpp/xml/xml_tokenizer.h"
#include "xmpp/xml/xmlns_stack.h"

namespace xmpp {

class XmlStreamReader;

enum class XML_Error { XML_ERROR_NONE = 0, XML_ERROR_SYNTAX = 2 };

// What a handler may ask of the parser.
class XmlParseContext {
 public:
  virtual ~XmlParseContext() = default;
  // QN_EMPTY when the prefix is not bound. Valid during the event.
  virtual QName ResolveQName(std::string_view qname, bool is_attr) const = 0;
  // Ends the stream: the handler's Error is called, and nothing after it.
  virtual void RaiseError(XML_Error error) = 0;
};

// Names are as written. An element's declarations are among `atts`, and already in scope.
class XmlParseHandler {
 public:
  virtual ~XmlParseHandler() = default;
  virtual void StartElement(XmlParseContext& context, std::string_view name,
                            std::span<const XmlRawAttr> atts) = 0;
  virtual void EndElement(XmlParseContext& context, std::string_view name) = 0;
  virtual void CharacterData(XmlParseContext& context, std::string_view text) = 0;
  virtual void Error(XmlParseContext& context, XML_Error error) = 0;
  // The element at depth 2 that is open has grown too large, and nothing more of it comes: not
  // its children, nor its end. False, unless overridden, which ends the stream as an error does.
  virtual bool Refused(XmlParseContext& /*context*/, std::string_view /*reason*/) { return false; }
};

enum class XmlDelivery {
  // Read on a parser thread; the events come in later messages on the calling TalkThread.
  kPosted,
  // Read, and the events raised, inside Parse.
  kInline,
};

class XmlParser final : private XmlParseContext, private XmlTokenHandler {
 public:
  // A stanza, an element inside the outermost one, that passes `largest_stanza` bytes is an error
  // of the stream; 0 bounds none.
  XmlParser(XmlParseHandler& handler, XmlDelivery delivery, std::size_t largest_stanza = 0);
  ~XmlParser() override;

  // False once an error has been reported.
  bool Parse(std::string_view bytes);
  // Calls `done` once the events of every byte given so far have been raised; at once if they have.
  void WhenDrained(std::function<void()> done);
  // Begins a new stream, dropping the events of the old one that are under way. Not from inside an
  // event.
  void Reset();

 private:
  QName ResolveQName(std::string_view qname, bool is_attr) const override;
  void RaiseError(XML_Error error) override;

  void OnStartElement(std::string_view name, std::span<const XmlRawAttr> atts) override;
  void OnEndElement(std::string_view name) override;
  void OnCharacterData(std::string_view text) override;
  void OnMalformed(std::string_view reason) override;
  void OnRefused(std::string_view reason) override;

  XmlParseHandler& handler_;
  const XmlDelivery delivery_;
  const std::size_t largest_stanza_;
  XmlnsStack scopes_;
  bool failed_ = false;
  int depth_ = 0;
  // One of these two, made with the stream's first bytes.
  std::unique_ptr<XmlTokenizer> tokenizer_;
  std::unique_ptr<XmlStreamReader> stream_reader_;
};

}  // namespace xmpp
