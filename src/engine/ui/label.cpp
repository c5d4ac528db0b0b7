#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace ui {
namespace {

// In ems: from one baseline to the next, and what a line needs at the least.
constexpr float kLinePitch = 1.25f;
constexpr float kTightLine = 1;
// Text shrinks by this part of its size at a time.
constexpr float kShrinkStep = 0.05f;
// Rounding in layout must not make text wrap that was given exactly the room it asked for.
constexpr float kSlack = 0.1f;
// In ems beyond the font's ascent and descent: how far the ink of a line may reach out of its
// box, room for the marks over a capital or under a low letter, and no further into another row.
constexpr float kMarksRoom = 0.25f;

int LinesThatFit(float height, float size) {
  return static_cast<int>(std::floor(((height + kSlack) / size - kTightLine) / kLinePitch)) + 1;
}

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  width_ = {};
  height_ = {};
  fitted_ = {};
}

template <class T, class Compute>
const T& Label::Recall(Memo<T>& memo, Vec2 room, Compute compute) const {
  const typename Memo<T>::Question question{room, style.size, style.outline, style.font, wraps};
  if (memo.question != question) memo = {question, compute()};
  return memo.answer;
}

float Label::ContentWidth() const {
  return Recall(width_, {}, [this] {
    float widest = 0;
    for (const std::string& line : base::Split(text_, '\n')) {
      widest = std::max(widest, render::TextWidth(style.font, style.size, line));
    }
    return widest + Rim();
  });
}

float Label::ContentHeight(float width) const {
  return Recall(height_, {width, 0}, [&] {
    return LinesAt(style.size, width - Rim() + kSlack).size() * style.size * kLinePitch;
  });
}

const Label::Fitted& Label::Fit() const {
  const Vec2 room = glm::max(rect().InnerArea().Size(), 0.f);
  return Recall(fitted_, room, [&] {
    Fitted fitted = FitInto({room.x - Rim() + kSlack, room.y});
    for (const std::string& line : fitted.lines) {
      fitted.widths.push_back(render::TextWidth(style.font, fitted.size, line));
    }
    return fitted;
  });
}

std::vector<std::string> Label::LinesAt(float size, float width) const {
  return wraps ? render::BreakLines(style.font, size, text_, width) : base::Split(text_, '\n');
}

Label::Fitted Label::FitInto(Vec2 room) const {
  Fitted fitted;
  const auto too_wide = [&](const std::string& line) {
    return render::TextWidth(style.font, fitted.size, line) > room.x;
  };
  // Unwrapped, the lines are the same at every size.
  std::vector<std::string> unwrapped =
      wraps ? std::vector<std::string>{} : base::Split(text_, '\n');
  bool fits = false;
  for (float part = 1;; part -= kShrinkStep) {
    fitted.size = style.size * std::max(part, smallest);
    // Of a long text, only what the room shows is broken, and a line more to tell it is longer.
    const auto shown = static_cast<std::size_t>(std::max(LinesThatFit(room.y, fitted.size), 1));
    if (wraps) fitted.lines = render::BreakLines(style.font, fitted.size, text_, room.x, shown + 1);
    const std::vector<std::string>& lines = wraps ? fitted.lines : unwrapped;
    fits = std::ssize(lines) <= LinesThatFit(room.y, fitted.size) &&
           std::ranges::none_of(lines, too_wide);
    if (fits || part <= smallest) break;
  }
  if (!wraps) fitted.lines = std::move(unwrapped);

  if (!fits) {
    const int room_for = LinesThatFit(room.y, fitted.size);
    fitted.overflows = room_for < 1;
    if (const int kept = std::max(room_for, 1); std::ssize(fitted.lines) > kept) {
      fitted.lines.resize(kept);
      fitted.lines.back() += "…";
      fitted.cut = true;
    }
  }
  // A line longer than any screen shows is cut too, however narrow its start.
  for (std::string& line : fitted.lines) {
    if (!too_wide(line) && render::DrawsWhole(style.font, line)) continue;
    line = render::Ellipsize(style.font, fitted.size, line, room.x);
    fitted.cut = true;
  }
  return fitted;
}

void Label::Draw(render::DrawList& list, const Area& /*area*/) const {
  if (text_.empty()) return;
  const Fitted& fitted = Fit();
  const Area area = rect().InnerArea();
  render::TextStyle shown = style;
  shown.size = fitted.size;

  // Capitals are centred in their line, which looks right on a button.
  const float pitch = fitted.size * kLinePitch;
  const float spare_height = area.Size().y - pitch * fitted.lines.size();
  const float capitals = render::MetricsOf(style.font).cap_height * fitted.size;
  float baseline = area.max.y - spare_height * (1 - alignment.y) - (pitch + capitals) / 2;
  const render::FontMetrics metrics = render::MetricsOf(style.font);
  for (std::size_t i = 0; i < fitted.lines.size(); ++i, baseline -= pitch) {
    const float spare_width = area.Size().x - Rim() - fitted.widths[i];
    const render::InkReach reach{
        .above = std::max(area.max.y - baseline,
                          (metrics.ascent + kMarksRoom) * fitted.size + style.outline),
        .below = std::max(baseline - area.min.y,
                          (metrics.descent + kMarksRoom) * fitted.size + style.outline)};
    list.AddText({area.min.x + style.outline + spare_width * alignment.x, baseline},
                 fitted.lines[i], shown, reach);
  }
}

}  // namespace ui
