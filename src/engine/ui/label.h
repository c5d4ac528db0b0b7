// Text that never spills out of its rectangle: it wraps if it may, then shrinks, and at last ends
// in an ellipsis.
#pragma once

#include "engine/ui/rect.h"

namespace ui {

class Label : public Widget<Label> {
 public:
  // The text as it is drawn.
  struct Fitted {
    std::vector<std::string> lines;
    std::vector<float> widths;
    float size = 0;
    bool cut = false;        // Some of it gave way to an ellipsis.
    bool overflows = false;  // Even one line at the smallest size is higher than the rectangle.
  };

  explicit Label(std::string text = {}, render::TextStyle style = {})
      : style(style), text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetColor(Color color) { style.color = color; }

  Label& Colored(Color color) { return Set(style.color, color); }
  Label& FontSize(float size) { return Set(style.size, size); }
  Label& AlignLeft() { return Set(alignment.x, 0.f); }
  Label& AlignRight() { return Set(alignment.x, 1.f); }
  Label& Wrapped(bool wrap = true) { return Set(wraps, wrap); }

  // For the size that layout last gave it.
  const Fitted& Fit() const;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  void Draw(render::DrawList& list, const Area& area) const override;

  render::TextStyle style;
  Vec2 alignment = kCenter;
  bool wraps = false;     // "\n" starts a new line either way.
  float smallest = 0.7f;  // The part of its size that it may shrink to.

 private:
  // Measuring text is slow, so every answer is kept with the question it answers.
  template <class T>
  struct Memo {
    struct Question {
      Vec2 room;
      float size;
      float outline;
      render::Font font;
      bool wraps;

      bool operator==(const Question&) const = default;
    };

    std::optional<Question> question;
    T answer{};
  };

  template <class T, class Compute>
  const T& Recall(Memo<T>& memo, Vec2 room, Compute compute) const;
  float Rim() const { return 2 * style.outline; }
  std::vector<std::string> LinesAt(float size, float width) const;
  Fitted FitInto(Vec2 room) const;

  std::string text_;
  mutable Memo<float> width_;
  mutable Memo<float> height_;
  mutable Memo<Fitted> fitted_;
};

// Every label with text of which some part is on the screen, from the bottom up. Being covered by
// something else does not count as hidden.
std::vector<Label*> VisibleLabels();

}  // namespace ui
