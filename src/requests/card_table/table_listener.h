// What the card-table push listeners share: pushes come from the tables' own addresses, and a
// push names its table by its sender.
#pragma once

#include <string>
#include <string_view>

#include "requests/card_table/table_request.h"
#include "requests/listener_task.h"
#include "xmpp/xml/xmpp_constants.h"

namespace requests {

// Takes and reads every IQ with the namespace's query, whatever its type, and acknowledges those
// of the type given.
constexpr PushKind TablePush(std::string_view ns,
                             std::string_view acknowledges = PushKind::kAnyType) {
  return {
      .ns = ns, .raises = PushKind::kAnyType, .acknowledges = acknowledges, .from_tables = true};
}

template <class... Payload>
class TableListener : public Listener<Payload...> {
 protected:
  using Listener<Payload...>::Listener;

  // The bare sender of the push being read.
  std::string TableId() const { return BareText(this->Push().Attr(xmpp::QN_FROM)); }
};

}  // namespace requests
