/*
 * Reads a push of lobby buttons into one list and raises it once, even when the list is empty.
 */
#include "requests/card_table/buttons_order_listener_task.h"

namespace requests {

// Only the winner's and the gifts' buttons keep a claim address.
void ButtonsOrderListenerTask::ReadPush(Reader query) {
  using Button = records::VonskGameButtonsOrderStruct;
  std::vector<Button> buttons;
  // Entries sent as button1, button, button1 come out as the `button` first, then both `button1`
  // in their order.
  for (const char* name : {"button", "button1"}) {
    for (const Reader entry : query.Children(name)) {
      Button& button = buttons.emplace_back();
      // A button without a type keeps the record's default type.
      if (const auto type = entry.FindText("type")) {
        button.buttonType = Button::getButtonType(*type);
        using enum Button::ButtonType;
        if (button.buttonType == WINNER || button.buttonType == GIFTS) {
          button.claimUrl = entry.FindText("claimurl");
        }
      }
      button.buttonIndex = entry.Int("index");
    }
  }
  OnReceived.Raise(buttons);
}

}  // namespace requests
