// The screens and services above the hub, keeping what they are asked for.
#pragma once

#include <algorithm>
#include <map>

#include "hub/guest.h"
#include "hub/main_app.h"
#include "hub/ports.h"
#include "records/menu_state.h"
#include "state/app_settings.h"
#include "support/saved_game/fake_ports.h"

namespace hub {

using support::FakePort;

// One object answers for eight ports, so a test finds in one place what the hub asked of its
// surroundings. Calls that matter for their order, from several ports, share the list `calls`.
struct FakeScreens : FakePort<MenuPort>,
                     FakePort<ApplicationPort>,
                     FakePort<SceneSwitcherPort>,
                     FakePort<SpinnerPort>,
                     FakePort<CanvasPort>,
                     FakePort<RemindersPort>,
                     FakePort<AnalyticsPort>,
                     FakePort<CountdownsPort> {
  records::MenuState CurrentMenuState() const override { return menu; }
  void ChangeMenuState(records::MenuState state) override { menu = state; }
  void PlayUnlockAnimation(int world) override { animated_worlds.push_back(world); }

  void checkLogin() override { calls.push_back("checkLogin"); }
  void showLoadingPanel() override {}
  void showLoginPanel() override {
    // Stands for a player who chooses to play as a guest at once: the id is stored first, and the
    // login follows within the same call. It leaves no entry in `calls`.
    state::AppSettings::GuestId.Set(DeviceGuestId());
    Hub().doLoginAsGuest(DeviceGuestName(), GuestPicturePath());
  }

  void SwitchToMenuScene(bool) override { calls.push_back("SwitchToMenuScene"); }
  // The flag starts out false, so a test can tell that this was called only if it has set the flag
  // before.
  void DisableLoading() override { spinner = false; }

  void AskPlayer(const std::string& title, const std::string&,
                 std::function<void(bool)> answered) override {
    calls.push_back("Ask " + title);
    // Nothing is answered here. The test plays the player by calling `answer` itself, and a second
    // question replaces the first one's callback.
    answer = std::move(answered);
  }
  void OpenStoreAtPaywall() override { calls.push_back("OpenStoreAtPaywall"); }
  void InsufficientGems(const std::string& source) override {
    calls.push_back("Paywall " + source);
  }
  void ShowAdminMessage(const records::AdminMsgData& message) override {
    calls.push_back("Admin " + message.Message);
  }

  void SetLocalNotification(int delay, const std::string&, const std::string&, int id) override {
    // A second reminder with the same id replaces the first, and only its delay is kept.
    reminders[id] = delay;
  }
  void ClearNotifications(int id) override { reminders.erase(id); }

  // Both kinds of event go into one list by name, in order of arrival, without their values.
  void TrackNumbers(const std::string& event, const Numbers&) override { events.push_back(event); }
  void TrackTexts(const std::string& event, const Texts&) override { events.push_back(event); }

  void SetReceivedCountdown(const std::string& challenger, const std::string& puzzle,
                            double remaining_ms) override {
    // The key joins both ids, as in "bob/42", so two challengers may send the same puzzle.
    countdowns[challenger + "/" + puzzle] = remaining_ms;
  }
  void RemoveReceivedCountdown(const std::string& challenger, const std::string& puzzle) override {
    countdowns.erase(challenger + "/" + puzzle);
  }

  records::MenuState menu = records::MenuState::LogIn;
  bool spinner = false;
  std::vector<int> animated_worlds;
  std::vector<std::string> calls;
  std::function<void(bool)> answer;
  std::map<int, int> reminders;
  std::vector<std::string> events;
  std::map<std::string, double> countdowns;
};

}  // namespace hub
