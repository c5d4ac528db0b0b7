/*
 * Sends the leader board, level progress and invited friend requests to the game server, with
 * outcomes coming back as events.
 */
#include "requests/friends/get_players_progress_for_level_screen.h"
#include "requests/friends/get_vonsk_game_leader_board_task.h"
#include "requests/friends/send_invited_friend_task.h"
#include "session/facade/send.h"

namespace session {

// Uses Ask and ignores its result, so without a worker this writes no log line, where the two
// calls below do.
void VonskGameJabber::getLeaderBoard() {
  Ask(&requests::GetVonskGameLeaderBoardTask::GetLeaderBoard, GAME_SERVER, OnGetLeaderBoardSuccess,
      OnGetLeaderBoardError);
}

void VonskGameJabber::GetPlayerProgressForLevelScreen() {
  Send(&requests::GetPlayersProgressForLevelScreen::GetLevelScreenPlayersProgress,
       OnPlayerProgressForLevelScreenSuccess, OnPlayerProgressForLevelScreenError);
}

void VonskGameJabber::SendInvitedFriend(records::InvitedFriendInfo invited) {
  Send(&requests::SendInvitedFriendTask::SendInvitedFriend, OnInvitedFriendSuccess,
       OnInvitedFriendError, std::move(invited));
}

}  // namespace session
