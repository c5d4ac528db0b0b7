/*
 * Builds one hidden holder with two layers in it: the retry card, which is filled here, and the
 * ask-for-help layer, which is left empty for another builder. RetryAndAFHController sits on the
 * canvas and handles moving between the two, while RetryManager sits on the holder and owns the
 * clock, the count and the retry button.
 */
#include "puzzle/challenge/retry_window.h"

#include "art/ui/widgets.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "scenes/play/play_half.h"

namespace scenes {

void BuildRetryWindow(engine::Node& canvas) {
  using puzzle::RetryAndAFHController;
  auto& panels = canvas.Add<RetryAndAFHController>();
  // Only the holder and the ask-for-help layer start hidden, so showing the holder alone brings up
  // the retry card.
  engine::Node& holder = art::Layer(canvas, "RetryAndAFHPanel").Hidden();
  panels.RetryAndAFHPanel = holder;
  panels.RetryPanel = art::Layer(holder, "RetryPanel").node();
  panels.AskForHelpPanel = art::Layer(holder, "AskForHelpPanel").Hidden().node();

  // It goes on the holder rather than on RetryPanel, so hiding that layer alone does not take the
  // manager's own node with it.
  auto& retry = holder.Add<puzzle::RetryManager>();
  auto& card = art::Dialog(*panels.RetryPanel, "Try Again?");
  card.CloseButton().OnClick(panels, &RetryAndAFHController::OnRetryClose);
  auto& state = art::Row(card, art::kWideGap);
  art::Image(state, ui::Sprite::Asset("shell/pimo_puzzled.svg"), 170);
  auto& figures = art::Well(state).Grow().Gap(art::kTightGap);
  retry.RemainigTimeText =
      art::Amount(art::Row(figures), art::Picture::kClock, "", art::kTitleSize).Named("RetryClock");
  retry.RetryCountText = art::Heading(figures).Named("RetryCount");
  art::Body(card, "Ask a friend, or have another go.");
  auto& choices = art::Row(card, art::kWideGap);
  art::SecondaryButton(choices, "Ask for help", art::Icon::kFriends)
      .OnClick(panels, &RetryAndAFHController::OpenAskForHelpPanel);
  retry.RetryButton =
      art::PriceButton(choices, "Retry").OnClick(retry, &puzzle::RetryManager::OnRetry);
}

}  // namespace scenes
