// The film that brings a new power: the hand picks it and places it, and the hero shows what it
// does.
#pragma once

#include "puzzle/level/answer.h"
#include "puzzle/screen/film.h"

namespace puzzle {

// The frame has one tool button.
class TutorialFilm : public Film {
 public:
  Placement solution;
  std::string power_name;  // As the captions call it.
  engine::Handle<engine::Node> home;

 private:
  void ResetBoard() override;
  engine::Routine Prepare() override;
  void OnHeroHome() override;
};

}  // namespace puzzle
