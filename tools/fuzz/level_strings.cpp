// A level and its answer, as another player may have written them. Every input is read as both.
#include "fuzz/target.h"
#include "puzzle/level/answer.h"
#include "puzzle/level/level.h"

namespace fuzz {
namespace {

using namespace puzzle;

Inputs Seeds() {
  return {"0000000000000000000000001110000100000012345000000,1,3,5,5,3,R,1,2,0,1,1,1,1",
          "1,33U,;2,34,35,;1,43L,;1,53,;1,54,;1,55D,#"};
}

void Run(std::string_view text) {
  if (const auto level = ReadQuestion(text)) {
    Require(level->start.OnBoard() && level->home.OnBoard(), "start and home are on the board");
    Require(level->world >= 0 && level->world < kWorldCount, "the world exists");
    Require(ReadQuestion(WriteQuestion(*level)) == level, "a level reads back as it was");
  }
  const Answer answer = ReadAnswer(text);
  Require(ReadAnswer(WriteAnswer(answer)) == answer, "an answer reads back as it was");
  for (const Placement& placement : PlacementsOf(answer)) {
    Require(placement.cell.OnBoard() && placement.partner.OnBoard(), "powers are on the board");
  }
}

}  // namespace

const Target kLevelStrings{"level_strings", Seeds, Run};

}  // namespace fuzz
