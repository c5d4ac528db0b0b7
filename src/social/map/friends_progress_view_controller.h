// Other players' pictures on the level map, each at the level that player has reached. A tap on one
// opens the profile. It sits beside the LevelInputController.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "records/progress.h"

namespace records {
class Friend;
}

namespace social {

class FriendsProgressViewController : public engine::Component {
 public:
  using Player = std::shared_ptr<records::LevelScreenPlayerProgress>;
  using Slot = engine::Handle<engine::Node>;

  static constexpr int kMostPictures = 3;

  // For one, two and three players. A marker's first children are its slots, each with a collider
  // and a MeshRenderer whose texture is the picture.
  std::array<engine::Template, kMostPictures> markerTemplates;
  render::TexturePtr defaultPicture;
  engine::Vec3 BlockPosition{0};  // From a level's button to its marker.

  // Replaces the markers that are there.
  void PlaceImages(int worldNumber);
  void DownloadAndAssignImage(Slot slot, const Player& player);
  // A slot is named for its player once it shows that player's picture.
  void OnFriendProgressClicked(const std::string& name);
  static bool IsPointerOverUIObject();
  // Null when no such guest is in the world last placed.
  Player GetGuestDataForCurrentWorld(const std::string& guestId) const;

 private:
  void OnDisable() override { RemoveMarkers(); }

  void RemoveMarkers();
  void PlaceMarker(const records::LevelScreenProgressList& players, engine::Node& map,
                   engine::Vec3 position);
  engine::Routine DownloadPic(Player player, Slot slot);
  engine::Routine downloadFacebookPic(std::string jid, Player player, Slot slot);

  std::vector<engine::Handle<engine::Node>> markers_;
  int world_ = 0;
};

}  // namespace social
