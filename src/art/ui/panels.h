// The surfaces that screens are made of.
//
//   engine::Node& panel = art::Layer(canvas, "QuitPanel").Hidden();
//   auto& card = art::Dialog(panel, "QUIT");
//   card.CloseButton().OnClick(quit, &QuitManager::SetResultFalse);
//   quit.Message = art::Body(card);
#pragma once

#include "art/ui/theme.h"
#include "engine/ui/button.h"

namespace art {

// The column that holds a dialog's content. Its size is the card's: card.Height(560).
class DialogCard : public ui::Widget<DialogCard> {
 public:
  // A red cross on the card's corner, named "Close". The card has one once this is called.
  ui::Button& CloseButton();
  // Clicks on the backdrop bubble up to the panel. After this, so do those on the card.
  DialogCard& PassClicksOn();

  engine::Handle<ui::Label> title;
  // The backdrop, which holds the card.
  engine::Handle<engine::Node> root;

 private:
  void OnStart() override;

  engine::Handle<ui::Button> close_;
};

// The column that holds a page's content, under its title bar.
class PageBody : public ui::Widget<PageBody> {
 public:
  engine::Handle<ui::Label> title;
  engine::Handle<ui::Button> back;  // Named "Back".
  // The right end of the title bar: a row for counters and buttons.
  engine::Handle<ui::Rect> bar;
  engine::Handle<engine::Node> root;
};

// Dims and blocks whatever is behind it. It fades in whenever it is shown.
ui::Box& Backdrop(engine::Node& parent);
// A card with a title ribbon on a backdrop. It pops in whenever it is shown, also at time scale 0.
DialogCard& Dialog(engine::Node& parent, std::string title, float width = kDialogWidth,
                   Tone tone = Tone::kBrand);
// A red cross on the top right corner of any card.
ui::Button& CornerCross(engine::Node& card, std::string name);
// Covers the whole screen, with a title bar and a back button. No click bubbles out of it.
PageBody& Page(engine::Node& parent, std::string title, Tone tone = Tone::kBrand);

// These three are padded columns; .Flowing(ui::Flow::kRow) makes one a row.
// White and raised: an offer, a group of settings.
ui::Box& Card(engine::Node& parent);
// Sunk into a card or a page.
ui::Box& Well(engine::Node& parent);
// Dark and translucent, for white text over the 3D scene.
ui::Box& Glass(engine::Node& parent);

// A title on a ribbon, as dialogs have.
ui::Label& Ribbon(engine::Node& parent, std::string text, Tone tone = Tone::kBrand);
// A thin line across a column.
ui::Box& Divider(engine::Node& parent);

// A dark row near the foot of the screen, which springs in when shown and takes no touches. Fill it
// with OutlinedText or ToastText, and an Avatar if need be.
ui::Box& Toast(engine::Node& parent);
ui::Label& ToastText(engine::Node& parent, std::string text = {});

}  // namespace art
