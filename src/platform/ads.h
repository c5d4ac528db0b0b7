// The two sources of rewarded videos. Reach each with base::Use; both report on the main thread.
#pragma once

#include <functional>
#include <string>

#include "base/signal.h"

namespace platform {

// The ad network. It holds one video at a time, and showing it uses it up.
class RewardedVideo {
 public:
  struct Reward {
    std::string type;
    double amount = 0;
  };

  virtual ~RewardedVideo() = default;

  virtual void Load(const std::string& ad_unit) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  base::Signal<> Loaded;
  base::Signal<std::string> FailedToLoad;
  base::Signal<> Opening;
  base::Signal<> Started;
  base::Signal<Reward> Rewarded;
  base::Signal<> Closed;
  base::Signal<> LeavingApplication;
};

// The second service, which keeps its placements filled by itself. An empty name is its default
// placement.
class AdService {
 public:
  enum class Result { Failed, Skipped, Finished };

  virtual ~AdService() = default;

  virtual void Initialize(const std::string& game_id) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement, std::function<void(Result)> on_result) = 0;
  virtual bool IsShowing() const = 0;
};

}  // namespace platform
