#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

// Runs the stage's routines and delayed calls. Components reach it through their own methods.
class Scheduler {
 public:
  struct Call {
    Handle<Component> owner;
    std::string name;
    std::function<void()> callback;
    double due = 0;
    double period = 0;  // 0 for a single call.
    Timeline timeline = Timeline::kGame;
    std::int64_t made_in_frame = 0;
    bool over = false;
  };

  // Fills `slot` before the routine's first step, so that the step can already use it.
  void Start(Component& owner, Routine routine, RoutineSlot& slot);
  void StopRoutines(const Component& owner);

  void Add(Call call);
  // An empty name stands for all of the owner's calls.
  void Cancel(const Component& owner, std::string_view name);
  bool IsPending(const Component& owner, std::string_view name) const;

  void Step();

 private:
  void MakeDueCalls();
  void ResumeDueRoutines();

  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<std::shared_ptr<Call>> calls_;
};

}  // namespace engine
