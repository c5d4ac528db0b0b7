#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "records/lives.h"

namespace ui {
class RecyclingList;
}

namespace social {

// The slide of the ask-for-help panel that lists the lives sent by friends, to redeem one a tap.
class PopupSliderRedeemLivesManager : public engine::Component {
 public:
  engine::Handle<ui::RecyclingList> lVSR;
  engine::Handle<engine::Node> ComingSoonImage;  // The empty notice.
  engine::Handle<engine::Node> RotatePanel;      // The slide's own spinner.

  void FetchData();
  // Nothing for an index outside the list.
  std::optional<records::AskForLifeFriend> GetItem(int index) const;
  void RedeemLife(const records::AskForLifeFriend& sender);
  void EnableAndDisableRotatePanel(bool shown) { RotatePanel->SetActive(shown); }
  void ClearObjects() { ShowLives({}); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void EndFetch();
  void ShowLives(const std::vector<records::AskForLifeFriend>& waiting);
  void UpdateEmptyNotice() { ComingSoonImage->SetActive(listOfAvailableLives.empty()); }
  void OnRedeemed(const std::string& friend_id);

  std::vector<records::AskForLifeFriend> listOfAvailableLives;
  bool isFetching = false;
};

}  // namespace social
