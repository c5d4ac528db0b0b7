#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/text.h"
#include "base/unicode.h"
#include "engine/scene/stage.h"

namespace ui {
namespace {

constexpr double kBlinkPeriod = 1;

struct Keyboard {
  engine::Handle<TextInput> owner;
};

using Bounds = std::vector<std::size_t>;

// The bound before `index`; 0 from the start.
std::size_t Before(const Bounds& bounds, std::size_t index) {
  const auto next = std::ranges::lower_bound(bounds, index);
  return next == bounds.begin() ? 0 : *std::prev(next);
}

// The bound after `index`; the end from the end.
std::size_t After(const Bounds& bounds, std::size_t index) {
  const auto next = std::ranges::upper_bound(bounds, index);
  return next == bounds.end() ? bounds.back() : *next;
}

// `index` itself when it is a bound, else the one before it.
std::size_t AtOrBefore(const Bounds& bounds, std::size_t index) {
  return *std::prev(std::ranges::upper_bound(bounds, index));
}

// As much of `text` as `limit` code points hold, ending after a whole character: a flag or e and
// its accent stays whole or goes.
std::u32string WholeCharactersWithin(std::u32string text, std::size_t limit) {
  if (text.size() > limit) text.resize(AtOrBefore(base::CharacterBounds(text), limit));
  return text;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
  std::u32string characters = WholeCharactersWithin(base::DecodeUtf8(text), character_limit);
  const std::size_t end = characters.size();
  if (characters != characters_) Commit(std::move(characters), end);
}

void TextInput::Focus() {
  focused_in_frame_ = engine::Time().frame;
  if (focused_ || !Running()) return;
  const auto previous = std::exchange(engine::Stage::Current().Shared<Keyboard>().owner, this);
  if (previous) previous->Blur();
  focused_ = true;
  Show();
  GotFocus.Raise();
}

void TextInput::Blur() {
  if (!std::exchange(focused_, false)) return;
  Show();
  Blurred.Raise();
}

bool TextInput::Wants(const PointerEvent& event) const {
  return event.kind == PointerEvent::Kind::kDown || event.kind == PointerEvent::Kind::kClick;
}

void TextInput::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::kDown) return;
  PlaceCaretAt(event.position);
  Focus();
}

void TextInput::OnLateUpdate() {
  if (label && label->rect().InnerArea().Size().x != shown_width_) Show();
  if (!focused_) return;
  if (caret) {
    const double phase = std::fmod((engine::Time().real_now - blink_start_) / kBlinkPeriod, 1);
    caret->opacity = phase < 0.5 ? 1 : 0;
  }
  ReadKeyboard();
  if (engine::Input().PointerPressed() && focused_in_frame_ != engine::Time().frame) Blur();
}

void TextInput::ReadKeyboard() {
  using Key = platform::InputEvent::Key;
  for (const platform::InputEvent& event : engine::Input().Typing()) {
    if (!focused_) return;
    switch (event.key) {
      case Key::kNone:
        Insert(event.text);
        break;
      case Key::kBackspace:
        if (caret_index_ > 0) Erase(Before(bounds_, caret_index_));
        break;
      case Key::kDelete:
        if (caret_index_ < characters_.size()) Erase(caret_index_);
        break;
      case Key::kLeft:
        caret_index_ = Before(bounds_, caret_index_);
        break;
      case Key::kRight:
        caret_index_ = After(bounds_, caret_index_);
        break;
      case Key::kHome:
        caret_index_ = 0;
        break;
      case Key::kEnd:
        caret_index_ = characters_.size();
        break;
      case Key::kEnter:
        Blur();
        Submitted.Raise(std::string(text_));
        break;
    }
    Show();
  }
}

void TextInput::Insert(std::string_view typed) {
  std::u32string added = base::DecodeUtf8(typed);
  // Typed or pasted, a control character would draw nothing, and would be sent all the same.
  std::erase_if(added, base::IsControl);
  added = WholeCharactersWithin(std::move(added),
                                character_limit - std::min(character_limit, characters_.size()));
  if (added.empty()) return;
  Commit(std::u32string(characters_).insert(caret_index_, added), caret_index_ + added.size());
}

// Takes away the whole character that begins at `index`: e with its accent, or both halves of a
// flag.
void TextInput::Erase(std::size_t index) {
  Commit(std::u32string(characters_).erase(index, After(bounds_, index) - index), index);
}

void TextInput::Commit(std::u32string characters, std::size_t caret_index) {
  characters_ = std::move(characters);
  bounds_ = base::CharacterBounds(characters_);
  // What was typed may have joined the character after it, as a half of a flag does.
  caret_index_ = *std::ranges::lower_bound(bounds_, caret_index);
  text_ = base::EncodeUtf8(characters_);
  Show();
  // A copy, since a listener may set the text.
  Changed.Raise(std::string(text_));
}

void TextInput::PlaceCaretAt(Vec2 pixel) {
  if (!label) return;
  const float x = label->rect().ToLocal(pixel).x - label->rect().InnerArea().min.x;
  const std::u32string shown = characters_.substr(first_shown_, end_shown_ - first_shown_);
  const std::string shown_text = base::EncodeUtf8(shown);
  const std::size_t byte =
      render::NearestCaret(label->style.font, label->style.size, shown_text, x);
  caret_index_ =
      first_shown_ + base::DecodeUtf8(std::string_view(shown_text).substr(0, byte)).size();
  if (focused_) Show();
}

void TextInput::Show() {
  blink_start_ = engine::Time().real_now;
  if (placeholder) placeholder->SetEnabled(text_.empty());
  if (caret) caret->opacity = focused_ ? 1 : 0;
  if (!label) return;

  shown_width_ = label->rect().InnerArea().Size().x;
  const auto fits = [this](std::size_t from, std::size_t to) {
    return WidthOf(from, to) <= shown_width_;
  };
  // Slides the text only as far as it must to keep the caret in view and the field full.
  const std::size_t kept_in_view = focused_ ? caret_index_ : 0;
  first_shown_ = AtOrBefore(bounds_, std::min(first_shown_, kept_in_view));
  while (first_shown_ > 0 && fits(Before(bounds_, first_shown_), characters_.size())) {
    first_shown_ = Before(bounds_, first_shown_);
  }
  while (first_shown_ < kept_in_view && !fits(first_shown_, kept_in_view)) {
    first_shown_ = After(bounds_, first_shown_);
  }
  std::size_t end = kept_in_view;
  while (end < characters_.size() && fits(first_shown_, After(bounds_, end))) {
    end = After(bounds_, end);
  }

  end_shown_ = end;
  const std::string shown = base::EncodeUtf8(characters_.substr(first_shown_, end - first_shown_));
  label->SetText(shown);
  if (!caret) return;
  // Where the label draws it, which in a name that reads from the right is not the width before it.
  const std::size_t byte =
      base::EncodeUtf8(characters_.substr(first_shown_, kept_in_view - first_shown_)).size();
  caret->SetLocalPosition(
      {render::CaretX(label->style.font, label->style.size, shown, byte), 0, 0});
}

float TextInput::WidthOf(std::size_t from, std::size_t to) const {
  return render::TextWidth(label->style.font, label->style.size,
                           base::EncodeUtf8(characters_.substr(from, to - from)));
}

}  // namespace ui
