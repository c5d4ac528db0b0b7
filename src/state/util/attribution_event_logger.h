// The events meant for the install-attribution service, by the names it knows.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace state {

// Has no state of its own, so it can be called without any setup. The methods differ only in the
// event name and in how they fill the parameters.
class AttributionEventLogger {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  // The pairs are handed on in their order, and a repeated name is not merged.
  static void TrackEvent(const std::string& name, const Values& values);
  // The text travels as the parameter "value".
  static void TrackEvent(const std::string& name, const std::string& value);

  // The names are sent letter for letter, uneven capitals included, so changing one starts a
  // different event for whoever receives it.
  static void AddFacebookLoginEvent() { Happened("Login_FB"); }
  static void AddFacebookLogoutEvent() { Happened("Logout_FB"); }
  static void AddGoogleLoginEvent() { Happened("Login_google"); }
  static void AddGoogleLogoutEvent() { Happened("Logout_google"); }
  static void AddFirstGameStartedEvent() { Happened("played_first_game"); }
  static void AddFirstRoundCompletedEvent() { Happened("completed_first_round"); }
  static void AddFriendInviteEvent() { Happened("invited_friend"); }
  static void AddFriendInviteAcceptEvent() { Happened("accepted_invite_friend"); }
  static void AddGameModeEvent(const std::string& name) { Happened(name); }

  // A count of 3 is sent as "session_played" with the value "3".
  static void AddSessionPlayedEvent(int count) { Counted("session_played", count); }
  static void AddBettingPlacedEvent(std::int64_t amount) { Counted("bet_placed", amount); }
  // Only reports the level; the world's number is the event's value.
  static void CreateLevel(const std::string& name, int world) { Counted(name, world); }

  // Carries the login id as the parameter "ID", where the other logins send just "YES".
  static void AddGuestLoginEvent(const std::string& login_id);
  static void CreateSuccess(const std::string& name, const std::string& range);
  static void CreateFailure(const std::string& name, const std::string& range,
                            const std::string& reason);
  static void AddOrRemoveFav(const std::string& name, const Values& values);
  static void ChallengeResponse(const std::string& name, const Values& values);

 private:
  static void Happened(const std::string& name);
  static void Counted(const std::string& name, std::int64_t count);
};

}  // namespace state
