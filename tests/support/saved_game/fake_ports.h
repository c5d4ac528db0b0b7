// Stand-ins for the layers above the state. Each is provided while it lives, and keeps what it is
// asked for.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/service.h"
#include "records/admin_msg_data.h"
#include "records/chat.h"
#include "records/current_user.h"
#include "records/lives.h"
#include "records/puzzle_info.h"
#include "state/friend_store.h"
#include "state/levels/built_in_levels.h"
#include "state/ports.h"

namespace support {

// A port's implementation that provides itself.
template <class Port>
class FakePort : public Port {
 private:
  // Being a member of the base, this is built before the derived fake's own fields and destroyed
  // after them, so nothing may call the port while the fake is still under construction.
  base::Provided<Port> provided_{*this};
};

// A hub where "Ada" is signed in.
struct FakeHub : FakePort<state::HubPort> {
  // Gives whatever `user` holds at that moment, so a test can change or reset the pointer between
  // two calls.
  std::shared_ptr<records::CurrentUser> SignedInUser() const override { return user; }
  const state::FriendStore& Friends() const override { return friends; }
  const std::vector<records::PuzzleList>& EditorsChoice() const override { return editors_choice; }

  void GetReward(int world, int level) override { rewards_asked.emplace_back(world, level); }
  void UpdateCurrentUserInfo(const std::string& progress) override { sent.push_back(progress); }
  void addChatToDataBase(const std::string& sender, const std::string& receiver,
                         const std::string& player_name, records::GameMessageType type,
                         const std::string& message, bool read) override {
    // Each call appends one record, repeats included, so a test can check both the order and the
    // number of chats.
    chats.push_back({.m_sender = sender,
                     .m_receiver = receiver,
                     .m_playerName = player_name,
                     .m_message = message,
                     .m_type = type,
                     .m_read = read});
  }
  // Raises the flag and leaves `user` alone: SignedInUser still gives Ada afterwards.
  void ForgetPlayer() override { forgot_player = true; }

  std::shared_ptr<records::CurrentUser> user = std::make_shared<records::CurrentUser>(
      records::Gender::Female, "Ada", "ada", "ada@guest.game.example/Tazu");
  state::FriendStore friends;
  // The braces hold a count, not an element: there is one default-built list for each world, so
  // any world index below kWorldCount is in range.
  std::vector<records::PuzzleList> editors_choice{state::kWorldCount};
  std::vector<std::pair<int, int>> rewards_asked;
  std::vector<std::string> sent;
  std::vector<records::GameMessageStruct> chats;
  bool forgot_player = false;
};

struct FakeToasts : FakePort<state::ToastPort> {
  // The flag is dropped, and a message queued twice is kept twice.
  void AddMessageToQueue(const std::string& message, bool) override { queued.push_back(message); }
  void DisplayUserOnlineMessage(const records::AdminMsgData& notice) override {
    presence.push_back(notice);
  }
  // Empties the queue alone; the notices in `presence` stay.
  void ClearMessageQueue() override { queued.clear(); }
  bool IsWaiting(std::string_view message) const override {
    // Compares whole messages, so a mere part of a queued one does not count as waiting.
    return std::ranges::count(queued, message) > 0;
  }

  std::vector<std::string> queued;
  std::vector<records::AdminMsgData> presence;
};

struct FakeGate : FakePort<state::GatePort> {
  bool IfNetworkErrorWithoutPrompt() override { return closed; }
  bool IfNetworkError() override {
    // Counts refusals that would have prompted: with the gate closed, two calls here and one to
    // IfNetworkErrorWithoutPrompt leave `prompts` at 2. An open gate adds nothing.
    if (closed) ++prompts;
    return closed;
  }

  bool closed = false;
  int prompts = 0;
};

struct FakeHeader : FakePort<state::HeaderPort> {
  void AssignCurrentUser(const std::string&) override { ++refreshes; }
  void ClearUserImage() override { cleared = true; }

  int refreshes = 0;
  bool cleared = false;
};

// One object stands behind both ports, so calls through either work on the same count and journal.
struct FakeLives : FakePort<state::LivesPort>, FakePort<state::LifeJournalPort> {
  int GetAmountOfLives() override { return count; }
  int GetMaxLives() const override { return maximum; }
  // Not held to `maximum`: from the initial 3, a third call gives 6 although the maximum is 5.
  void IncreaseLife() override { ++count; }
  void IncreaseLifeAndNote(const std::string& reason) override {
    // Raised before the entry is written, so the journal holds the new count: from 3, the entry
    // says 4.
    IncreaseLife();
    journal.push_back({base::Now(), count, 1, reason});
  }
  void PrepareIncreaseLifeAndNote(const std::string& reason) override {
    // Only the reason is kept; neither the count nor the journal changes.
    prepared.push_back(reason);
  }
  // Reads the limit from the signed-in user, so one must be present before this is called.
  void SetMaxLives() override { maximum = state::SignedInUser()->MaxLives(); }
  void InitTimer() override { ++timer_starts; }
  void StopTimer() override { timer_stopped = true; }
  void AddToSync(const records::SyncState& state) override { journal.push_back(state); }

  int count = 3;
  int maximum = 5;
  int timer_starts = 0;
  bool timer_stopped = false;
  std::vector<records::SyncState> journal;
  std::vector<std::string> prepared;
};

struct FakeMenu : FakePort<state::LevelMapPort>, FakePort<state::MenuTabsPort> {
  void SetWorld(int shown) override { world = shown; }
  void ResetTabs() override { tabs_reset = true; }

  int world = 0;
  bool tabs_reset = false;
};

struct FakeAds : FakePort<state::AdsPort> {
  void Reset() override { was_reset = true; }

  bool was_reset = false;
};

}  // namespace support
