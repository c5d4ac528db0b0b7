/*
 * Builds the pieces that several friends' screens have in common and connects them to the row
 * components that will fill them. AddPerson stores its widgets in the row's handles, and
 * AddPersonAndLevel puts one more label into the column it returns. The panels, notices and
 * spinners are handed back hidden, so whoever asks for one must also show it.
 */
#include "scenes/social/parts.h"

#include "shell/launch/loading_manager.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/web_picture.h"
#include "social/friend_row.h"

namespace scenes::friends {

using engine::Node;

ui::Rect& AddPerson(social::FriendRow& row) {
  auto& avatar = art::Avatar(row.node()).Named("UserDP");
  art::Tappable(avatar);
  // Both pictures share the avatar's node, one for friends and one loaded from the web. The web
  // picture takes the avatar's present sprite as its placeholder, so the avatar must be made
  // first.
  row.UserDP = avatar.node().Add<shell::FriendPicture>();
  row.StrangerDP = avatar.node().Add<shell::WebPicture>();
  row.StrangerDP->placeholder = avatar.sprite;
  auto& texts = art::RowTexts(row.node());
  row.UserName = art::RowTitle(texts).Named("UserName");
  return texts;
}

void AddPersonAndLevel(social::FriendRow& row) {
  row.Level = art::RowDetail(AddPerson(row)).Named("Level");
}

ui::Label& AddRank(Node& row) {
  return art::Heading(row).Named("Index").Colored(art::palette::kViolet).Width(60);
}

Node& TabPanel(Node& parent, std::string name) {
  // The panel is hidden before the fade is attached, so it starts out of sight.
  Node& panel = art::AsColumn(art::Layer(parent, std::move(name))).Hidden();
  art::FadesIn(panel);
  return panel;
}

Node& HiddenNotice(Node& parent, std::string text, art::Symbol symbol) {
  return art::EmptyNotice(parent, std::move(text), std::move(symbol)).Hidden();
}

Node& HiddenSpinner(Node& parent) {
  auto& plate = art::Glass(parent).Named("RotatePanel").Anchor(ui::kCenter).Padding(art::kGap);
  art::Image(plate, ui::Sprite::Asset("shell/spinner.svg"), 64).node().Add<shell::Loading>();
  return plate.Hidden();
}

}  // namespace scenes::friends
