// The toast at the foot of the screen. It grows buttons when it has a question.
#include "art/ui/widgets.h"
#include "scenes/shell/shared_panels.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/message_box_controller.h"

namespace scenes {

void BuildMessageBox(shell::CommonCanvasManager& canvas) {
  using shell::MessageBoxController;
  engine::Node& panel = *canvas.NotificationPanel;
  // The box switches this on only while it waits for an answer.
  ui::PointerEvents::Of(panel).TakesTouches();

  auto& box = panel.Add<MessageBoxController>();
  // Clear of the home buttons and of the power bar.
  auto& toast = art::Toast(panel).Margin({art::kWideGap, 150});
  box.AlertImage = art::Avatar(toast, 56).TakesTouches(false).Hidden();
  box.AlertImageHolder = box.AlertImage->node();
  box.Message = art::ToastText(toast);

  const auto answer = [&](std::string text, bool positive) -> engine::Node& {
    return art::SmallButton(toast, std::move(text),
                            positive ? art::Tone::kPrimary : art::Tone::kDanger)
        .OnClick(box, positive ? &MessageBoxController::SetResultTrue
                               : &MessageBoxController::SetResultFalse);
  };
  box.CancelButton = answer("Cancel", false);
  box.NoButton = answer("No", false);
  box.OkButton = answer("OK", true);
  box.YesButton = answer("Yes", true);
}

}  // namespace scenes
