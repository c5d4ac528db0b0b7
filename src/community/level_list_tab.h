// What the six tabs that list levels share: asking the hub for the list, pulling to refresh, and
// what a row's buttons do. A tab sits on its page, and listens to the hub only while that is shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "records/puzzle_info.h"

namespace hub {
class MainApp;
}
namespace render {
class Texture;
}
namespace ui {
class RecyclingList;
}

namespace community {

// What a level's picture is kept under: its server id, or its local one until it has been uploaded.
const std::string& ThumbnailKey(const records::PuzzleInfo& level);

class LevelListTab : public engine::Component {
 public:
  engine::Handle<ui::RecyclingList> sR;
  engine::Handle<engine::Node> OnEmptyText;
  // Covers the rows while a request runs, if the tab has one.
  engine::Handle<engine::Node> PanelBlocker;

  virtual void FetchPuzzles() = 0;

  // Both null for an index outside the list; the picture also while it has not been taken.
  std::shared_ptr<records::PuzzleInfo> GetPuzzle(int index) const;
  std::shared_ptr<const render::Texture> GetTex(int index) const;
  // Has the picture taken, unless the thumbnail camera is busy.
  void CreatePuzzle(int index) const;

  // A row's buttons. Each does nothing for an index outside the list.
  void PlayButtonClicked(int index);
  void SharePuzzle(int index);
  void ChallengeButtonClicked(int index);
  // These two also do nothing until the server has answered the change before.
  void AddToFavourite(int index) { ChangeFavourite(index, true); }
  void RemoveFromFavourite(int index) { ChangeFavourite(index, false); }

 protected:
  enum class Action { kPlay, kChallenge, kAddFavourite, kRemoveFavourite };

  // Where the list's position must get to for a fetch: 1 is its top, and more is a pull past it.
  static constexpr float kUsualPull = 1.2f;

  // By which the hub says that a list has come.
  using ListEvent = base::Signal<> hub::MainApp::*;

  LevelListTab(records::PuzzleType type, ListEvent arrived) : type_(type), arrived_(arrived) {}

  void OnEnable() override;
  void OnDisable() override;

  // The hub has answered the request for this tab's list.
  virtual void OnGetPuzzlesSuccess();
  virtual void OnGetPuzzlesError(const std::string& error) = 0;
  // The list has moved, and none is on its way.
  virtual void OnScrollerValueChanged() = 0;
  // Asked before an action, which false stops; and told when its request has gone out.
  virtual bool Allows(Action, const records::PuzzleInfo&) { return true; }
  virtual void OnRequested(Action, const records::PuzzleInfo&) {}
  // The server has made the change that this tab asked for.
  virtual void OnFavouriteChanged(const std::string& puzzle_id, bool is_favourite);

  records::PuzzleType type() const { return type_; }
  const records::PuzzleList& levels() const { return levels_; }

  void RequestPuzzles();
  // Lists these in place of the hub's, from the top.
  void ShowLevels(records::PuzzleList levels);
  // Takes a level out of this list and the hub's. The other rows keep their place on the screen.
  void DropLevel(const std::string& puzzle_id);
  void ShowEmptyNotice(bool shown);

 private:
  struct FavouriteChange {
    std::string puzzle_id;
    bool is_favourite = false;
  };

  void ListenForLists();
  void ListenForFavourites();
  void ListenForChallenges();
  void ChangeFavourite(int index, bool is_favourite);
  std::optional<FavouriteChange> TakeAnswered(bool is_favourite);
  bool MatchesStore() const;
  void SetBusy(bool busy);

  const records::PuzzleType type_;
  const ListEvent arrived_;
  records::PuzzleList levels_;
  bool from_store_ = false;
  bool fetching_ = false;
  // The hub's answers name no level, and other screens ask too.
  std::optional<FavouriteChange> pending_;
};

}  // namespace community
