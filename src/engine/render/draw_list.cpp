/*
 * Records shapes in the order they are added, each with a copy of the state set at that moment,
 * and drops those that could not show.
 */
#include "engine/render/draw_list.h"

namespace render {

void DrawList::AddBox(const Rect& rect, const BoxStyle& style) {
  if (state.opacity > 0 && !rect.Empty()) items_.push_back({state, Box{rect, style}});
}

void DrawList::AddPicture(const Rect& rect, TexturePtr texture, const PictureStyle& style) {
  if (state.opacity <= 0 || rect.Empty() || !texture) return;
  items_.push_back({state, Picture{rect, std::move(texture), style}});
}

void DrawList::AddText(engine::Vec2 pen, std::string line, const TextStyle& style, InkReach reach) {
  if (state.opacity <= 0 || line.empty()) return;
  items_.push_back({state, Text{pen, std::move(line), style, reach}});
}

void DrawList::Clear() {
  items_.clear();
  // A leftover clip or opacity would otherwise apply to whatever is added next.
  state = {};
}

}  // namespace render
