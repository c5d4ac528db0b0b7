// The community's levels and the player's own.
#include "gallery/gallery.h"
#include "hub/main_app.h"
#include "shell/services/puzzle_state.h"

namespace {

using gallery::Tour;
using gallery::Visit;
using support::Network;

// Long enough for a screenful of thumbnails to be taken.
constexpr auto kPictureTime = 3s;

// As the editor does when it cannot reach the server.
void SaveOnDevice(int world, int level) {
  // Copies one of the game's own levels, with its solution, into the shared state as if the player
  // had made it. SaveCreatedPuzzle takes no arguments and comes last, once the fields are filled.
  // A second call overwrites them, so each level is saved before the next is copied.
  state::LoadSavePuzzle& state = shell::PuzzleState();
  state.CreatedPuzzleQuestion = state.p.GetCurrentPuzzle(world, level);
  state.CreatedPuzzleAnswer = state.p.GetCurrentPuzzleSolution(world, level);
  state.CreatedPuzzleWorld = world;
  state.SaveCreatedPuzzle();
}

const Tour kCommunity("community", {.network = Network::kSocial}, [](Visit& game) {
  shell::PuzzleState().unlockedWorld = 2;
  game.Tap("Community");
  game.RunUntilShown("Ratings");
  // Much shorter than kPictureTime, to show the list before its thumbnails are there.
  game.Shot("waiting-for-pictures", 0.4s);
  game.Tap("ButtonFavourite", 1);
  game.Shot("top-rated", kPictureTime);
  // The long name goes in before the friends' tab is opened, and the friend has to be in the store
  // already, as the result is used unchecked.
  hub::Hub().FriendStore.GetFriend("sample-di")->SetFriendName("Wilhelmina Montgomery");
  game.Tap("New");
  game.Shot("new", kPictureTime);
  game.Tap("By Friends");
  game.Shot("by-friends", kPictureTime);
  game.Tap("ButtonPlay");
  game.Shot("preview");
  game.Back();
  // Raises the error by hand, so the empty list can be shown although the server has levels by
  // friends.
  hub::Hub().OnGetPuzzlesError.Raise("0 Puzzles", records::PuzzleType::BYFRIENDS);
  game.Shot("empty");
});

const Tour kMyLevels("my-levels", {.network = Network::kSocial}, [](Visit& game) {
  game.Tap("My Levels");
  game.Shot("none-created");
  game.Tap("Favourite");
  game.Shot("no-favourites");
  game.Tap("By Friends");
  // Both levels are marked while the friends' list still has rows, since the error raised below
  // empties it. The Favourite tab then has something to show.
  game.Tap("ButtonFavourite", 0);
  game.Tap("ButtonFavourite", 2);
  game.Shot("by-friends", kPictureTime);
  hub::Hub().OnGetPuzzlesError.Raise("0 Puzzles", records::PuzzleType::BYFRIENDS);
  game.Shot("none-by-friends");
  game.Tap("Favourite");
  game.Shot("favourite", kPictureTime);

  SaveOnDevice(0, 20);
  SaveOnDevice(2, 30);
  game.Tap("Created");
  game.Shot("none-published", 9s);
  game.Restart();
  game.Tap("My Levels");
  game.Shot("created", kPictureTime);
});

const Tour kOffline("my-levels-offline", {.network = Network::kOffline}, [](Visit& game) {
  game.RunFor(6s);
  game.Tap("My Levels");
  game.Shot("empty", 1.5s);
  game.Back();
  // Saved between two visits to the same panel, which is first seen empty and then with these two
  // levels.
  SaveOnDevice(0, 12);
  SaveOnDevice(1, 25);
  game.RunFor(6s);
  game.Tap("My Levels");
  game.Shot("pending", 1.5s);
});

}  // namespace
