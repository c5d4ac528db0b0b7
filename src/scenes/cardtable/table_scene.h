// The card table: the table with its five seats and pot, the controls over it, its notices and
// dialogs, and the lobby's waiting panel. No screen of the puzzle game opens it.
#pragma once

#include "engine/scene/node.h"

namespace cardtable {
class BackMenuController;
class DialogManager;
class InviteFriendDialog;
class LoadingPanel;
class NotificationManager;
}  // namespace cardtable

namespace scenes {

inline constexpr char kTableScene[] = "CardTable";

void BuildTableScene(engine::Node& scene);

// The parts of the scene, for the builders of its canvas.
void BuildNotices(engine::Node& canvas, cardtable::NotificationManager& notices);
void BuildDialogs(engine::Node& canvas, cardtable::DialogManager& dialogs);
cardtable::BackMenuController& BuildBackMenu(engine::Node& canvas);
cardtable::InviteFriendDialog& BuildInviteDialog(engine::Node& parent);
// The friend row and the section header of the invite dialog's list.
void BuildInviteRow(engine::Node& node);
void BuildInviteSection(engine::Node& node);
// Hidden until the lobby is shown.
cardtable::LoadingPanel& BuildLobbyPanel(engine::Node& canvas);

}  // namespace scenes
