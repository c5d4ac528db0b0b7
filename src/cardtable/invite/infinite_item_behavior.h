// One row of the invite dialog's list: a friend, with a check mark to choose them, and the
// picture of a friend who does not play, cached on the device.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "records/image_bytes.h"
#include "records/jid.h"

namespace render {
class Texture;
}
namespace ui {
class Image;
class Label;
}  // namespace ui

namespace cardtable {

class DialogManager;
class InfiniteListPopulator;

// What every entry of the list has.
class InfiniteListEntry : public engine::Component {
 public:
  engine::Handle<InfiniteListPopulator> listPopulator;
  int itemNumber = 0;     // Its pool slot.
  int itemDataIndex = 0;  // The list index it shows.
  bool isVisible = true;

  // Whether any of it shows in its list's view.
  virtual bool verifyVisibility() const;
};

class InfiniteItemBehavior : public InfiniteListEntry {
 public:
  engine::Handle<ui::Image> status, userImage;
  engine::Handle<ui::Label> userName;
  engine::Handle<engine::Node> checkMarkBG, checkMark, facebookIcon, divider;
  bool selectedStatus = false;
  std::optional<records::Jid> friendJid;
  std::string friendID;
  engine::Handle<engine::Node> thisCollider;
  engine::Handle<DialogManager> dialogues;
  std::shared_ptr<const render::Texture> defaultTexture;

  void OnTapped();
  void OnPressed(bool down);
  void OnCheckMarkClicked();
  void setUserImage(const records::ImageBytes& bytes);
  // The picture of a friend who does not play, from the cache or the social network.
  void setUserImage();
  static bool saveImage(const std::string& path, std::string_view bytes,
                        const std::string& friendId);
  bool getSelectedStatus() const { return selectedStatus; }
  // Shows whether the row is chosen.
  void setSelected(bool selected);

  void fixColorProfile() {}
  void CheckVisibilty() {}
  void setName(const std::string& /*text*/) {}
  void setUserStatus(float red, float green, float blue, float alpha);

 private:
  void OnStart() override;
  void OnDisable() override;

  engine::RoutineSlot downloading_;
};

class InfiniteSectionBehavior : public InfiniteListEntry {
 public:
  engine::Handle<ui::Label> title;
  engine::Handle<engine::Node> thisCollider;
};

}  // namespace cardtable
