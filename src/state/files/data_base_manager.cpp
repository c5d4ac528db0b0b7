/*
 * Stores chat messages as items of one XML document. Nothing is cached: each operation loads the
 * whole file into a History, walks or extends its items, and a change prints the whole document
 * back. Ids do not come from the file but from a counter in the preferences, which restarts
 * whenever a new file is made, so file and counter must be kept in step. Item is a light view into
 * the loaded document, and the public methods differ mainly in the test that they hand to MarkRead
 * or Query.
 */
#include "state/files/data_base_manager.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <memory>

#include "base/files.h"
#include "base/numbers.h"
#include "base/service.h"
#include "base/text.h"
#include "base/xml_text.h"
#include "platform/preferences.h"
#include "records/chat.h"
#include "state/app_data.h"
#include "state/util/attempt.h"

namespace state {
namespace {

using records::GameMessageStruct;

constexpr char AUTO_INCREMENT_ID[] = "AUTO_INCREMENT_ID";
// The root element is needed even when there are no messages, because Append hangs new items on
// it.
constexpr char kEmptyHistory[] = "<?xml version=\"1.0\"?>\n<Chat/>\n";

constexpr char COLUMN_ITEM[] = "item";
constexpr char ATTR_ID[] = "id";
constexpr char ATTR_RECEIVER_ID[] = "rec_jid";
constexpr char ATTR_SENDER_ID[] = "sender_jid";
constexpr char COLOUMN_STATUS_READ[] = "status_read";
constexpr char COLUMN_FRIEND_NAME[] = "friend_name";
constexpr char COLUMN_MESSAGE[] = "message";
constexpr char COLUMN_MESSAGE_TYPE[] = "message_type";
// Status texts are compared exactly, including case.
constexpr char kRead[] = "True";
constexpr char kUnread[] = "False";

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Takes over a text that the library allocated.
std::string Take(xmlChar* text) {
  // The returned string is copied before the owner frees the text; a null gives an empty string
  // and nothing to free.
  const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
  return text ? reinterpret_cast<const char*>(text) : "";
}

bool IsNamed(const xmlNode* node, const char* name) { return xmlStrEqual(node->name, Xml(name)); }

// One message in the document. Its first child says whether it was read.
class Item {
 public:
  // The node belongs to the document, so an Item must not be used after its History is gone.
  explicit Item(xmlNode* node) : node_(node) {}

  // Only presence is tested, so an empty id still passes. Status and MarkRead rely on the child
  // that this check finds.
  bool IsWhole() const {
    const auto has = [&](const char* name) { return xmlHasProp(node_, Xml(name)) != nullptr; };
    return has(ATTR_ID) && has(ATTR_RECEIVER_ID) && has(ATTR_SENDER_ID) && StatusNode();
  }

  std::string Id() const { return Attribute(ATTR_ID); }
  std::string Receiver() const { return Attribute(ATTR_RECEIVER_ID); }
  std::string Sender() const { return Attribute(ATTR_SENDER_ID); }
  std::string Status() const { return Take(xmlNodeGetContent(StatusNode())); }
  // Replaces everything inside the status node. The library expects already escaped content here,
  // which a plain word satisfies.
  void MarkRead() const { xmlNodeSetContent(StatusNode(), Xml(kRead)); }

  // A missing column becomes an empty text, and a type that cannot be parsed becomes
  // TABLE_INFO_MSG, so one odd field does not lose the message.
  GameMessageStruct ToMessage() const {
    using records::GameMessageType;
    return {.m_sender = Sender(),
            .m_receiver = Receiver(),
            .m_playerName = Column(COLUMN_FRIEND_NAME),
            .m_message = Column(COLUMN_MESSAGE),
            .m_type = base::ParseEnum<GameMessageType>(Column(COLUMN_MESSAGE_TYPE))
                          .value_or(GameMessageType::TABLE_INFO_MSG),
            .m_key = Id()};
  }

 private:
  // The status is found by its place, not its name; text and comments before it are skipped.
  xmlNode* StatusNode() const { return xmlFirstElementChild(node_); }
  std::string Attribute(const char* name) const { return Take(xmlGetProp(node_, Xml(name))); }

  std::string Column(const char* name) const {
    for (xmlNode* child = StatusNode(); child; child = xmlNextElementSibling(child)) {
      if (IsNamed(child, name)) return Take(xmlNodeGetContent(child));
    }
    return {};
  }

  xmlNode* node_;
};

void CreateWhenMissing(const std::string& path) {
  if (base::FileExists(path)) return;
  // The file comes first: if writing it throws, the counter keeps its value. After the reset the
  // next id is 1.
  base::ReplaceFile(path, kEmptyHistory);
  base::Use<platform::Preferences>().SetInt(AUTO_INCREMENT_ID, 0);
}

// Earlier copies are kept: the names tried are ChatDB.xml.damaged, then ChatDB.xml.damaged2, then
// ChatDB.xml.damaged3.
void MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2; base::FileExists(aside); ++copy) {
    aside = fmt::format("{}.damaged{}", path, copy);
  }
  std::filesystem::rename(path, aside);
  base::LogWarning("The chat history is malformed, and was moved to {}", aside);
}

// The whole file, in memory. Throws std::runtime_error when it cannot be read or written.
class History {
 public:
  explicit History(std::string path) : path_(std::move(path)) {
    if (Load()) return;
    MoveAside(path_);
    // With the bad file out of the way, this second Load starts from a fresh one; if that fails
    // too, it throws instead of trying again.
    if (!Load()) throw std::runtime_error("a new history cannot be read");
  }

  // The whole items, oldest first.
  std::vector<Item> Items() const {
    std::vector<Item> items;
    Collect(xmlDocGetRootElement(document_.get()), items);
    return items;
  }

  void Append(const std::string& id, const GameMessageStruct& message) {
    xmlNode* item =
        xmlNewChild(xmlDocGetRootElement(document_.get()), nullptr, Xml(COLUMN_ITEM), nullptr);
    const auto attribute = [&](const char* name, std::string_view text) {
      xmlSetProp(item, Xml(name), Xml(base::FitForXml(text).c_str()));
    };
    const auto column = [&](const char* name, std::string_view text) {
      // Unlike xmlNewChild, xmlNewTextChild escapes its text, so a message such as "A & B"
      // survives being saved and loaded.
      xmlNewTextChild(item, nullptr, Xml(name), Xml(base::FitForXml(text).c_str()));
    };
    attribute(ATTR_ID, id);
    attribute(ATTR_RECEIVER_ID, message.m_receiver);
    attribute(ATTR_SENDER_ID, message.m_sender);
    // Must stay the first column, because Item takes the first child as the status.
    column(COLOUMN_STATUS_READ, message.m_read ? kRead : kUnread);
    column(COLUMN_FRIEND_NAME, message.m_playerName);
    column(COLUMN_MESSAGE, message.m_message);
    column(COLUMN_MESSAGE_TYPE, base::NameOf(message.m_type));
  }

  void Save() const {
    constexpr int kIndented = 1;
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemory(document_.get(), &text, &size, kIndented);
    // Thrown before the file is touched, so a failed print leaves the old history in place.
    if (!text) throw std::runtime_error("the history cannot be printed");
    base::ReplaceFile(path_, Take(text));
  }

 private:
  // False when the file is malformed. Ours never has a DTD, whose entities could hide anything.
  bool Load() {
    CreateWhenMissing(path_);
    const auto text = base::ReadFile(path_);
    // Throws instead of returning false, so a file that merely cannot be read is not moved aside
    // as malformed.
    if (!text) throw std::runtime_error("the file cannot be read");
    // Dropping blank nodes lets Save indent the document anew. Parser messages are silenced, as
    // MoveAside logs the failure.
    constexpr int kOptions =
        XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    document_.reset(
        xmlReadMemory(text->data(), base::Saturate<int>(text->size()), nullptr, nullptr, kOptions));
    // A malformed text gives no document. One with a DOCTYPE has an internal subset and is refused
    // the same way.
    return document_ && !document_->intSubset;
  }

  static void Collect(xmlNode* node, std::vector<Item>& items) {
    // An item inside another is no message: marking the outer one could free it.
    if (IsNamed(node, COLUMN_ITEM)) {
      if (Item(node).IsWhole()) items.emplace_back(node);
      // Stops here even if the item is broken, so nothing nested in it is listed. Items below
      // other elements are still found, in document order.
      return;
    }
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
      Collect(child, items);
    }
  }

  std::string path_;
  // Loading again frees the previous document, and with it the nodes that earlier Items point to.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_{nullptr, xmlFreeDoc};
};

enum class Matches { kFirst, kAll };

// Items change the loaded document through their node pointers, and one Save at the end writes all
// the changes together.
template <class Test>
void MarkRead(const std::string& path, Matches matches, Test test) {
  Attempt("Cannot mark chat messages as read", [&] {
    const History history(path);
    for (const Item& item : history.Items()) {
      if (!test(item)) continue;
      item.MarkRead();
      if (matches == Matches::kFirst) break;
    }
    history.Save();
  });
}

// Messages are copied out as strings, so they stay valid after the document is freed.
template <class Test>
std::vector<GameMessageStruct> Query(const std::string& path, Test test) {
  return Attempt("Cannot read the chat history", [&] {
    const History history(path);
    std::vector<GameMessageStruct> messages;
    for (const Item& item : history.Items()) {
      if (test(item)) messages.push_back(item.ToMessage());
    }
    return messages;
  });
}

}  // namespace

DataBaseManager::DataBaseManager() : path_(AppData::DataPath("/ChatDB.xml")) { LoadChatDataBase(); }

void DataBaseManager::LoadChatDataBase() {
  Attempt("Cannot create the chat history", [&] { CreateWhenMissing(path_); });
}

// With 4 stored, this stores 5 and returns "5". The number is used up even if the message is then
// not saved, which leaves a gap and no duplicate.
std::string DataBaseManager::getAutoIncreamentedId() {
  auto& preferences = base::Use<platform::Preferences>();
  const int id = base::SaturatingAdd(preferences.GetInt(AUTO_INCREMENT_ID), 1);
  preferences.SetInt(AUTO_INCREMENT_ID, id);
  return std::to_string(id);
}

std::string DataBaseManager::AddChatItem(const GameMessageStruct& item) {
  return Attempt("Cannot store a chat message", [&] {
    // Must come before the id is taken, since loading may start a new file and reset the counter.
    // The other way round, a message could get id 42 in a new file whose next message gets 1.
    History history(path_);
    std::string id = getAutoIncreamentedId();
    history.Append(id, item);
    history.Save();
    return id;
  });
}

void DataBaseManager::markAllMessagesAsRead(std::string_view account) {
  MarkRead(path_, Matches::kAll, [&](const Item& item) { return item.Receiver() == account; });
}

// The receiver must match as well as the id, so one account cannot mark another's message. The
// search ends at the first hit.
void DataBaseManager::markMessagesIdAsRead(std::string_view account, std::string_view id) {
  MarkRead(path_, Matches::kFirst,
           [&](const Item& item) { return item.Receiver() == account && item.Id() == id; });
}

void DataBaseManager::markMessagesAsRead(std::string_view account, std::string_view sender_jid) {
  MarkRead(path_, Matches::kAll, [&](const Item& item) {
    return item.Receiver() == account && item.Sender() == sender_jid && item.Status() == kUnread;
  });
}

std::vector<GameMessageStruct> DataBaseManager::getUnreadMessage(std::string_view account) {
  return Query(path_, [&](const Item& item) {
    // Whatever is not exactly "True" counts as unread, an empty status included.
    return item.Receiver() == account && item.Status() != kRead;
  });
}

std::vector<GameMessageStruct> DataBaseManager::GetMessages(std::string_view account,
                                                            std::string_view jid) {
  // Both ends are checked, so the account's talks with others stay out.
  return Query(path_, [&](const Item& item) {
    return (item.Sender() == jid && item.Receiver() == account) ||
           (item.Sender() == account && item.Receiver() == jid);
  });
}

}  // namespace state
