#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace shell {

// Puts a picture from the web into the image on its node: from its cache if it is there, or else
// by a download, which runs only while the node is shown. Only what decodes is cached.
class WebPicture : public engine::Component {
 public:
  // Shown until the picture is there, and for an empty address.
  ui::Sprite placeholder;
  // Where pictures are kept; empty for nowhere.
  std::string folder;
  // The pause after which a failed download is tried again; without one it is given up.
  std::optional<engine::Seconds> retry_delay;

  // The file is named as the address ends. Whatever was asked for before is given up.
  void Show(std::string url);
  // A name that is no plain file name is neither read nor written.
  void Show(std::string url, std::string_view file_name);
  void Clear();

 private:
  void OnEnable() override;
  engine::Routine Download();

  std::string url_;  // Empty once there is nothing left to fetch.
  std::optional<std::string> file_;
  engine::RoutineSlot downloading_;
};

// Of a player of the social network, 200 pixels square.
std::string ProfilePictureAddress(const std::string& id);

// Leaves `bytes` empty when the download fails and there is no `retry_delay`.
engine::Routine DownloadPicture(std::string url, std::optional<engine::Seconds> retry_delay,
                                std::string& bytes);

// Sets the image on `node` up for the icons of achievements and daily challenges.
WebPicture& AddGoalIcon(engine::Node& node, ui::Sprite placeholder);

}  // namespace shell
