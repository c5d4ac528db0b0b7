// The level set in use: the built-in levels, those the server has replaced, and behind each world's
// own the editors' choice. Worlds and levels count from 0.
#pragma once

#include <string>
#include <vector>

namespace state {

class Puzzles {
 public:
  // One list a world.
  using Catalogue = std::vector<std::vector<std::string>>;

  Puzzles();

  bool HasLevel(int world, int level) const;
  // These two throw std::out_of_range unless HasLevel.
  const std::string& GetCurrentPuzzle(int world, int level) const;
  const std::string& GetCurrentPuzzleSolution(int world, int level) const;

  // Replaces one of a world's own levels. Any other, an editors' choice level among them, is logged
  // and skipped, and the answer is false.
  bool UpdateLocalPuzzle(int world, int level, std::string question, std::string solution);

  // Append the hub's editors' choice levels. Call both, so that the catalogues stay parallel.
  void AddEditorsPuzzle();
  void AddEditorsPuzzleSolutions();

  Catalogue puzzles;
  Catalogue puzzleSolutions;
};

}  // namespace state
