// Playing a level through the driver: by the pointer, as a player would.
#pragma once

#include "puzzle/level/answer.h"
#include "records/challenge_info.h"
#include "support/game/game_driver.h"

namespace support {

// The middle of the cube's top.
engine::Vec2 PixelOf(puzzle::Cell cell);
// Where the finger is while a dragged preview is over the cell.
engine::Vec2 FingerFor(puzzle::Cell cell);
// The tag of the cube on that cell; empty when there is none.
std::string TagAt(puzzle::Cell cell);

// Taps the chooser, once it has opened.
void Choose(GameDriver& game, puzzle::Direction direction);
// With taps on the bar, the board and the chooser. The power is left deselected.
void PlaceByTaps(GameDriver& game, const puzzle::Placement& step);
// The whole answer of the level on the board.
void PlaceAnswer(GameDriver& game);
// Drags from the bar until the preview is over `cell`, and holds there.
void DragOver(GameDriver& game, puzzle::Powers power, puzzle::Cell cell);
// Places the answer, presses Play and waits for the win overlay.
void WinLevel(GameDriver& game);

// These two hand a level over as the lists and the inbox do, and wait until its board stands.
void OpenFromList(GameDriver& game, const records::PuzzleList& list, int index = 0);
void OpenChallenge(GameDriver& game, const records::ChallengeInfo& challenge);

// A level of the level set, as a list would hold it.
records::PuzzleInfo ListedLevel(int world, int level);

}  // namespace support
