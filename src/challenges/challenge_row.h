#pragma once

#include "engine/scene/component.h"
#include "records/challenge_info.h"

namespace shell {
class FriendPicture;
class LevelThumbnail;
}  // namespace shell
namespace ui {
class Button;
class Label;
}  // namespace ui

namespace challenges {

// One level and one opponent, in any of the challenge log's four lists.
class ChallengeRow : public engine::Component {
 public:
  engine::Handle<shell::FriendPicture> UserDP;
  engine::Handle<ui::Label> CreatorName, WorldName, LevelName, GemsText;
  // Not every list has these.
  engine::Handle<shell::LevelThumbnail> LevelThumbNail;
  engine::Handle<ui::Label> Clock;
  engine::Handle<ui::Button> AcceptButton, RetryButton, GiveUpButton;

  // An opponent whom no friend list named gets the picture of their card, and the name that an
  // alert gave, if any; no profile opens.
  void Show(const records::ChallengeInfo& challenge, const records::ChallengerInfo& opponent);
};

}  // namespace challenges
