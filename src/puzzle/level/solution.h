// The answer of the level being played, for the hints.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "puzzle/level/answer.h"

namespace puzzle {

class Solution : public engine::Component {
 public:
  using Entries = std::vector<std::string>;

  const Answer& Current() const { return current_; }
  const Entries& tArrows() const { return current_[Powers::Arrow]; }
  const Entries& tPortals() const { return current_[Powers::Portal]; }
  const Entries& tPortalsR() const { return current_[Powers::PortalR]; }
  const Entries& tSliders() const { return current_[Powers::Slider]; }
  const Entries& tJumpers() const { return current_[Powers::Jumper]; }
  const Entries& tJumpers2() const { return current_[Powers::Jumper2]; }
  const Entries& tJumpersD() const { return current_[Powers::JumperD]; }

  // Without a text: the answer of the level that a list or a challenge handed over.
  void AddTempSolution(std::optional<std::string_view> text = std::nullopt);
  // The level set's answer for Question's world and level.
  void SetCurrentSolution();

  // These two change the level set's answers: the first appends those of the editors' choice, the
  // second takes over those of the saved server set.
  void AddEditorsPuzzle();
  void UpdateLocalSolution();

 private:
  void OnEnable() override;

  Answer current_;
};

}  // namespace puzzle
