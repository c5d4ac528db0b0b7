// The screens about friends, and those on which the server addresses the player.
#pragma once

#include "engine/scene/node.h"

namespace shell {
class CommonCanvasManager;
}
namespace social {
class InfiniteListPopulatorLeaderBoard;
}

namespace scenes {

struct MenuHalf;

// On the common canvas.
void BuildAdminMessage(engine::Node& panel);
void BuildAskForHelp(shell::CommonCanvasManager& canvas);
void BuildInvitePicker(shell::CommonCanvasManager& canvas, engine::Node& panel);

// In the menu.
void BuildLeaderboard(const MenuHalf& half);
void BuildAlerts(const MenuHalf& half);
void BuildInbox(const MenuHalf& half);
void AddAlertBadge(engine::Node& button);

// These two are on no screen yet. The list takes the room that is left in `parent`, an inactive
// column.
social::InfiniteListPopulatorLeaderBoard& BuildSectionedLeaderboard(engine::Node& parent);
void BuildRequestedLifeRow(engine::Node& row);

}  // namespace scenes
