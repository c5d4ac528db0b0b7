// One line of text to type into. A tap gives it the keyboard; Enter, a press anywhere else or being
// hidden takes it away.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace ui {

class TextInput : public Widget<TextInput, PointerHandler> {
 public:
  TextInput() { takes_touches = true; }

  const std::string& Text() const { return text_; }
  // Raises Changed if it is a change.
  void SetText(std::string_view text);

  bool Focused() const { return focused_; }
  void Focus();
  void Blur();

  bool Wants(const PointerEvent& event) const override;
  void OnPointer(const PointerEvent& event) override;

  std::size_t character_limit = 200;
  // Shows the text, or as much of it around the caret as fits.
  engine::Handle<Label> label;
  // Shown while there is no text.
  engine::Handle<Label> placeholder;
  // A floating child of `label`, anchored at its left, that blinks while the field has the focus.
  engine::Handle<engine::Node> caret;

  base::Signal<std::string> Changed;
  base::Signal<std::string> Submitted;  // By Enter, after Blurred.
  base::Signal<> GotFocus;
  base::Signal<> Blurred;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { Blur(); }

  void ReadKeyboard();
  void Insert(std::string_view typed);
  void Erase(std::size_t index);
  void Commit(std::u32string characters, std::size_t caret_index);
  void PlaceCaretAt(Vec2 pixel);
  void Show();
  float WidthOf(std::size_t from, std::size_t to) const;

  std::string text_;
  std::u32string characters_;
  // Where each character that a reader sees as one begins, and the end: the caret stops only there.
  std::vector<std::size_t> bounds_{0};
  std::size_t caret_index_ = 0;
  std::size_t first_shown_ = 0;
  std::size_t end_shown_ = 0;
  double blink_start_ = 0;
  std::int64_t focused_in_frame_ = 0;
  float shown_width_ = 0;
  bool focused_ = false;
};

}  // namespace ui
