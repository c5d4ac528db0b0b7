#pragma once

#include <string>

#include "community/my_levels_tab.h"

namespace community {

// The levels that the player made. Without the server it lists those that wait on the device, and
// each showing has the hub upload them if it can.
class LevelCreatedController : public MyLevelsTab {
 public:
  LevelCreatedController();

  static records::PuzzleList FetchOfflinePuzzles();

 private:
  // Offline the map offers no Create.
  static constexpr char kOfflineNotice[] =
      "Nothing saved on this device.\nGo online to build a level.";

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void SetNotice(bool online);

  void Fetch() override;
  void OnGetPuzzlesSuccess() override;
  records::PuzzleList LevelsAfterError(const std::string& error) override;
  bool IsNothingToShow(const std::string& error) const override;
  void ReportList() const override;
  void OnSyncCreatedLevelSuccess(const records::PuzzleList& uploaded);

  std::string online_notice_;
};

}  // namespace community
