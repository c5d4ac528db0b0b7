// Platform services that keep what they are asked for. Each is provided while it lives.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/service.h"
#include "platform/analytics.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/reachability.h"

namespace support {

class FakeReachability : public platform::SwitchedReachability {
 public:
  explicit FakeReachability(bool reachable = true) : SwitchedReachability(reachable) {}

 private:
  // Registered through the base interface, so code that asks for platform::Reachability gets this
  // object.
  base::Provided<platform::Reachability> provided_{*this};
};

class FakeLinkOpener : public platform::LinkOpener {
 public:
  std::vector<std::string> opened;
  // May be switched at any point, as Launch reads it afresh on each call.
  bool fails = false;  // As on a machine without a desktop opener.

 private:
  bool Launch(const std::string& link) override {
    // A refused link is not recorded, so `opened` holds just the links whose launch succeeded.
    if (fails) return false;
    opened.push_back(link);
    return true;
  }

  base::Provided<platform::LinkOpener> provided_{*this};
};

class FakeNotifications : public platform::LocalNotifications {
 public:
  void Schedule(const platform::Notification& notification) override {
    // Scheduling an id again replaces the earlier notification, so there is at most one for each
    // id. Cancelling an unknown id changes nothing.
    pending[notification.id] = notification;
  }
  void Cancel(int id) override { pending.erase(id); }
  void SetBackgroundMode(bool in_background) override { background_modes.push_back(in_background); }

  // What was scheduled and not cancelled since. Nothing leaves when its time comes.
  std::map<int, platform::Notification> pending;
  // One entry for each call, in order, repeats included.
  std::vector<bool> background_modes;

 private:
  base::Provided<platform::LocalNotifications> provided_{*this};
};

class FakeAnalytics : public platform::AnalyticsSink {
 public:
  void Record(const platform::AnalyticsEvent& event) override { events.push_back(event); }

  // Counts over the sink's whole life. After events named "open", "win" and "open", it gives 2 for
  // "open" and 0 for "lose".
  int Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(events, name, &platform::AnalyticsEvent::name));
  }

  std::vector<platform::AnalyticsEvent> events;

 private:
  base::Provided<platform::AnalyticsSink> provided_{*this};
};

}  // namespace support
