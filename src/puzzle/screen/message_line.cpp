/*
 * Shows a message by enabling the node; each call cancels the pending hide, so a new message gets
 * its full second.
 */
#include "puzzle/screen/message_line.h"

#include "engine/ui/label.h"

namespace puzzle {
namespace {

constexpr auto kShownTime = 1s;

}  // namespace

void MessageLine::Show(std::string message) {
  text->SetText(std::move(message));
  node().SetActive(true);
  CancelInvoke();
  Invoke("Hide", kShownTime, [this] { node().SetActive(false); });
}

}  // namespace puzzle
