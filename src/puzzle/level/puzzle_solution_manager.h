// Writes down the powers that a level's maker places, to be saved as the level's answer.
#pragma once

#include "engine/scene/node.h"
#include "puzzle/level/answer.h"

namespace puzzle {

// A cell is recorded once for each power. Record both ends of a portal pair one after the other.
class PuzzleSolutionManager : public engine::Component {
 public:
  void AddArrow(Cell cell, Direction direction) { Add(Powers::Arrow, cell, direction); }
  void AddSlider(Cell cell, Direction direction) { Add(Powers::Slider, cell, direction); }
  void AddJumperD(Cell cell, Direction direction) { Add(Powers::JumperD, cell, direction); }
  void AddPortal(Cell cell) { Add(Powers::Portal, cell); }
  void AddJumper(Cell cell) { Add(Powers::Jumper, cell); }
  void AddJumper2(Cell cell) { Add(Powers::Jumper2, cell); }
  // `direction` counts for a directed power only.
  void Add(Powers power, Cell cell, Direction direction = Direction::Up);

  void RemoveArrow(Cell cell) { Remove(Powers::Arrow, cell); }
  void RemoveSlider(Cell cell) { Remove(Powers::Slider, cell); }
  void RemoveJumperD(Cell cell) { Remove(Powers::JumperD, cell); }
  void RemovePortal(Cell cell) { Remove(Powers::Portal, cell); }
  void RemoveJumper(Cell cell) { Remove(Powers::Jumper, cell); }
  void RemoveJumper2(Cell cell) { Remove(Powers::Jumper2, cell); }
  void Remove(Powers power, Cell cell);

  // The answer string, which is also appended to the local answer file.
  std::string SaveAnswer() const;

 private:
  Answer answer_;
};

}  // namespace puzzle
