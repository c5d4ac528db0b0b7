// The small cards that ask or tell one thing: the confirm dialog, the gate's refusal, the story.
#include "art/ui/widgets.h"
#include "scenes/shell/shared_panels.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/quit_manager.h"

namespace scenes {

using art::Picture;
using shell::CommonCanvasManager;
using shell::QuitManager;

// One card serves two questions. It holds a Yes/No row and an out-of-lives column, and QuitManager
// receives each as a node, so it can show the one that suits the question. Both report through
// SetResultTrue and SetResultFalse, except for the free life, which has its own handler.
void BuildConfirmDialog(CommonCanvasManager& canvas) {
  constexpr float kAnswerWidth = 200;
  auto& dialog = canvas.QuitPanel->Add<QuitManager>();
  auto& card = art::Dialog(*canvas.QuitPanel, "QUIT");
  // Closing counts as a No, so the question still gets an answer. The other cards here go through
  // the canvas manager's OnCloseButton instead.
  card.CloseButton().OnClick(dialog, &QuitManager::SetResultFalse);
  dialog.Title = card.title;
  dialog.Message = art::Body(card).FontSize(art::kHeadingSize).Margin({0, art::kGap});

  auto& yes_or_no = art::Row(card, art::kWideGap);
  art::DangerButton(yes_or_no, "No")
      .MinWidth(kAnswerWidth)
      .OnClick(dialog, &QuitManager::SetResultFalse);
  art::PrimaryButton(yes_or_no, "Yes")
      .MinWidth(kAnswerWidth)
      .OnClick(dialog, &QuitManager::SetResultTrue);
  dialog.YesNoButtons = yes_or_no.node();

  auto& out_of_lives = art::Column(card);
  art::Image(art::Row(out_of_lives), Picture::kBrokenHeart, 170);
  art::Body(out_of_lives, "Lives come back with time, or get one now.");
  auto& offers = art::Row(out_of_lives, art::kWideGap);
  art::SecondaryButton(offers, "Free Life", art::Icon::kVideo)
      .OnClick(dialog, &QuitManager::OnVideoButtonClick);
  // Buy gives the same result as Yes, so whoever asked does not need to know which group was on
  // show.
  art::PrimaryButton(offers, "Buy", Picture::kHeart)
      .MinWidth(kAnswerWidth)
      .OnClick(dialog, &QuitManager::SetResultTrue);
  // This is the whole column, not just its two buttons, so the picture and the text come and go
  // with the offers.
  dialog.BuyAndVideoButtons = out_of_lives.node();
}

// The message starts empty and is filled through canvas.ErrorMessage, so one card serves different
// errors. The login button is stored as well, which lets the canvas manager reach it separately
// from the card.
void BuildConnectionErrorPanel(CommonCanvasManager& canvas) {
  auto& card = art::Dialog(*canvas.ConnectionErrorPanel, "Oops!").PassClicksOn();
  card.CloseButton().OnClick(canvas, &CommonCanvasManager::OnCloseButton, true);
  art::Image(art::Row(card), ui::Sprite::Asset("shell/pimo_puzzled.svg"), 170);
  canvas.ErrorMessage = art::Body(card).FontSize(art::kHeadingSize);
  canvas.FBLoginButtonOnConnectionError =
      art::SecondaryButton(art::Row(card), "Login", art::Icon::kLogin)
          .MinWidth(240)
          .OnClick(canvas, &CommonCanvasManager::OnFacebookLogin);
}

// This card sets up no close button. "Let's go!" does that job by calling the same handler, with
// the same argument, as the close buttons of other shared cards.
void BuildStoryPanel(CommonCanvasManager& canvas) {
  auto& card = art::Dialog(*canvas.StoryPanel, "Pimo's Story", 780).PassClicksOn();
  art::Image(art::Row(card), ui::Sprite::Asset("shell/way_home.svg")).Size(510, 240);
  art::Body(
      card,
      "A gust of wind has carried Pimo far from his Dream Villa. He is a brave little fellow, "
      "but he only ever walks straight ahead! Lay out arrows, portals and jumpers, and show "
      "him the way home.");
  art::PrimaryButton(art::Row(card), "Let's go!")
      .OnClick(canvas, &CommonCanvasManager::OnCloseButton, true);
}

}  // namespace scenes
