/*
 * Asks one question in a shared dialog, freezes game time and hands the answer to the opener's
 * callback. Both ways of opening go through Open, which fills the widgets and puts the panel on
 * top of the common stack. The buttons close it through the canvas, which is why that position
 * matters.
 */
#include "shell/canvas/quit_manager.h"

#include "engine/ui/label.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/scene_switcher.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/store/ad_helper.h"

namespace shell {
namespace {

using namespace StringLiterals;

void ReportOpened() {
  AnalyticsHelper::Instance().TrackEvent(QUIT_POP_UP_EVENT_NAME, SCREEN_SOURCE,
                                         CommonCanvasManager::GetScreenSourceName());
}

}  // namespace

void QuitManager::QuitGame(std::string message, MessageBoxReturnDelegate callback) {
  Open(QUIT, std::move(message), std::move(callback), QuitPopupType::Normal);
  ReportOpened();
}

void QuitManager::ShowCustomMessage(std::string title, std::string message,
                                    MessageBoxReturnDelegate callback, QuitPopupType quitType) {
  Open(std::move(title), std::move(message), std::move(callback), quitType);
  // Starts as a no, so closing the question without an answer leaves it false. It has to follow
  // Open, since HasTitle reads the label that Open has just set.
  if (HasTitle(MIGRATE_DATA_TITLE)) MigrationResponse = false;
  if (IsEditorInFront()) ReportOpened();
}

bool QuitManager::HasTitle(std::string_view title) const { return Title->Text() == title; }

void QuitManager::Open(std::string title, std::string message, MessageBoxReturnDelegate callback,
                       QuitPopupType type) {
  const bool out_of_lives = type == QuitPopupType::OutOfLife;
  BuyAndVideoButtons->SetActive(out_of_lives);
  YesNoButtons->SetActive(!out_of_lives);
  Message->SetVisible(!out_of_lives);
  Message->SetText(std::move(message));
  Title->SetText(std::move(title));
  callback_ = std::move(callback);

  node().SetActive(true);
  engine::SetTimeScale(0);
  // An answer closes the top panel, so that must be this one, whatever has opened since it last
  // did.
  auto& canvas = CommonCanvasManager::Instance();
  // With this dialog below a store panel, the stack goes from dialog, store to store, dialog, and
  // holds the dialog once.
  canvas.commonPanelStack.Remove(node());
  canvas.PushObjectToStack(node());
}

void QuitManager::SetResultTrue() {
  // Confirming is tracked in the editor only; the answer goes out either way.
  if (IsEditorInFront()) AnalyticsHelper::Instance().TrackEvent(QUIT_CREATE_CONFIRM_EVENT_NAME);
  Answer(true);
}

void QuitManager::SetResultFalse() { Answer(false); }

void QuitManager::Answer(bool answer) {
  // Comes before Close, because the response is used when the question closes and the title may
  // belong to another question afterwards.
  if (HasTitle(MIGRATE_DATA_TITLE)) MigrationResponse = answer;
  // Closing may open the next question, with a callback of its own.
  const auto callback = std::exchange(callback_, nullptr);
  Close();
  // Runs at most once for each opening, as callback_ is already empty by now. The dialog has been
  // closed first, so the callback is free to open it again.
  if (callback) callback(answer);
}

void QuitManager::OnVideoButtonClick() {
  // First, or this would close whatever the video opens.
  Close();
  AdHelper::Instance().PlayVideo();
  AnalyticsHelper::Instance().TrackEvent(events::kPaywallAction, "Clicked Option", "Free Life");
}

void QuitManager::Close() { CommonCanvasManager::Instance().OnCloseButton(true); }

}  // namespace shell
