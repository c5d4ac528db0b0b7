// A desktop has no share sheet. This one shows the message and puts it on the clipboard.
#include "art/ui/widgets.h"
#include "base/service.h"
#include "platform/clipboard.h"
#include "platform/sharing.h"
#include "scenes/stand_ins/stand_ins.h"
#include "scenes/store/parts.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/audio_manager.h"

namespace scenes {
namespace {

using shell::CommonCanvasManager;

// There is a single sheet, refilled for each message. Its handles are set by BuildShareSheet and
// must be in place before the first ShowSheet.
class ShareSheet : public engine::Component, public platform::Sharing {
 public:
  static constexpr char kTitle[] = "Share";
  static constexpr char kNote[] = "Copy this message and paste it wherever your friends are.";

  engine::Handle<ui::Label> title, subject, body, note;
  engine::Handle<ui::Button> copy;

  void ShowSheet(const std::string& /*apps*/, const platform::SharedMessage& message) override {
    // An empty title or note falls back to the sheet's own wording, so that nothing from the
    // previous message remains.
    title->SetText(message.title.empty() ? kTitle : message.title);
    note->SetText(message.note.empty() ? kNote : message.note);
    subject->SetText(message.subject);
    // A message without a subject hides the label, and a later one with a subject brings it back.
    subject->SetVisible(!message.subject.empty());
    body->SetText(message.body);
    // Undoes the "Copied!" state left by an earlier message before the panel is shown.
    ShowCopied(false);
    node().SetActive(true);
    CommonCanvasManager::Instance().PushObjectToStack(node());
  }

  // The chosen app makes no difference here, as the same sheet opens for every package. The result
  // is true because the sheet was shown, and it does not say that anything was sent.
  bool SendTo(const std::string& package, const platform::SharedMessage& message) override {
    ShowSheet(package, message);
    return true;
  }

  void Copy() {
    shell::AudioManager::Instance().PlayButtonTapOpen();
    // Only the body goes to the clipboard, read back from its label. The title, subject and note
    // are left out.
    base::Use<platform::Clipboard>().SetClipboardText(body->Text());
    ShowCopied(true);
  }

 private:
  // Wording, picture and colour change together here, so the button cannot show a mixture of both
  // states.
  void ShowCopied(bool copied) {
    copy->SetText(copied ? "Copied!" : "Copy");
    copy->SetSprite(art::Symbol(copied ? art::Icon::kCheck : art::Icon::kCopy));
    art::SetTone(*copy, copied ? art::Tone::kPrimary : art::Tone::kSecondary);
  }

  base::Provided<platform::Sharing> provided_{*this};
};

}  // namespace

void BuildShareSheet(engine::Node& panel) {
  // A click on the panel around the card closes the sheet just as the close button does.
  ui::PointerEvents::Of(panel).Clicked.Subscribe(CloseSharedPanel).Detach();

  auto& sheet = panel.Add<ShareSheet>();
  // The default title and note only serve to build the labels, since ShowSheet sets both each
  // time.
  auto& card = art::Dialog(panel, ShareSheet::kTitle, 760, art::Tone::kSecondary);
  sheet.title = card.title;
  card.CloseButton().OnClick(CloseSharedPanel);

  auto& message = art::Card(card).Flowing(ui::Flow::kRow).AlignItems(ui::Align::kCenter);
  art::Image(message, ui::Sprite::Asset("shell/pimo.svg"), 140);
  auto& texts = art::Column(message, art::kTightGap).Grow();
  sheet.subject = art::Heading(texts).AlignLeft();
  // The height is limited so that a long message cannot stretch the card without end.
  sheet.body = art::Body(texts).Named("SharedText").AlignLeft().MaxHeight(260);

  sheet.note = art::Caption(card, ShareSheet::kNote);
  sheet.copy = art::SecondaryButton(art::Row(card), "Copy", art::Icon::kCopy)
                   .MinWidth(260)
                   .OnClick(sheet, &ShareSheet::Copy);
}

}  // namespace scenes
