/*
 * Builds the buttons and the message line that several screens share. Click handlers are left to
 * the caller, who gets a reference to each control.
 */
#include "scenes/play/controls.h"

#include "art/ui/widgets.h"
#include "puzzle/screen/message_line.h"

namespace scenes {

using art::ButtonSize;
using art::Icon;
using art::Tone;
using engine::Node;

ui::Button& BuildBackButton(Node& canvas) {
  // The button's parent is this row, so a caller can reach it from the returned button and add
  // more controls beside "Back".
  auto& corner = art::Corner(canvas, ui::kTopLeft).Margin({art::kScreenMargin, 12}).Gap(12);
  return art::IconButton(corner, "Back", Icon::kBack, Tone::kPlain);
}

ui::Button& BuildPlayButton(Node& parent) {
  return art::IconButton(parent, "Play", Icon::kPlay, Tone::kPrimary, ButtonSize::kLarge);
}

ui::Button& BuildStopButton(Node& parent) {
  return art::IconButton(parent, "Stop", Icon::kStop, Tone::kDanger, ButtonSize::kLarge);
}

puzzle::MessageLine& BuildMessageLine(Node& canvas) {
  // The card lies over the middle of the screen, so neither it nor its picture takes touches, and
  // what is beneath can still be tapped.
  auto& card = art::Card(canvas).Named("ErrorText").Flowing(ui::Flow::kRow).TakesTouches(false);
  card.Anchor(ui::kCenter).Padding({art::kWideGap, art::kGap}).Gap(12).Hidden();
  card.AlignItems(ui::Align::kCenter);
  art::PopsIn(card);
  art::Image(card, art::Picture::kHint).TakesTouches(false);
  // The component sits on the card's own node, so the message and its card share one node to show
  // or hide.
  auto& line = card.node().Add<puzzle::MessageLine>();
  line.text = art::Heading(card).Colored(engine::kBlack);
  return line;
}

}  // namespace scenes
