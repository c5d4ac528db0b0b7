// What the tutorials of play and of the editor are made of.
#pragma once

#include "art/ui/widgets.h"
#include "puzzle/screen/film.h"

namespace scenes {

inline constexpr float kFilmCardWidth = 860;

// Fills a tutorial's card: a line of summary, the stage with a button for each of `tools`, and the
// caption.
puzzle::Film::Frame BuildFilmFrame(art::DialogCard& card, const std::vector<art::Symbol>& tools);

// An inactive node for the films, beside `main_camera`. It brings the frame its camera and hand.
engine::Node& BuildFilmSet(engine::Node& main_camera, puzzle::Film::Frame& frame);

// Gives `film`, on an inactive node of the set, its hero and a level of plain cubes. The path runs
// from the start, facing right, to the home.
void CastFilm(puzzle::Film& film, int world, const std::vector<puzzle::Cell>& path);

}  // namespace scenes
