// Tells the player what the data folder could not do for this run: keep their progress, open their
// sign-in or read their saves. Each is a toast, told once a run: held until the menu has opened
// after the first login, and told at once from then on.
#pragma once

#include <string>
#include <vector>

#include "platform/data_folder_notices.h"
#include "shell/services/mono_singleton.h"

namespace shell {

class DataFolderNotices : public MonoSingleton<DataFolderNotices> {
 public:
  static std::string TextOf(platform::DataFolderNotice notice);

 private:
  void OnEnable() override { Restart(registering_, RegisterEvents()); }
  void OnUpdate() override;

  engine::Routine RegisterEvents();
  void OnOpenSceneSuccess() { menu_opened_ = true; }

  bool menu_opened_ = false;
  // Taken, and not yet shown. A login empties the toast queue, and these are handed to it again.
  std::vector<platform::DataFolderNotice> untold_;
  engine::RoutineSlot registering_;
};

}  // namespace shell
