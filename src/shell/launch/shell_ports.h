#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace shell {

// Answers the upward calls of the state and the hub for as long as it lives, by passing each on to
// the shell's component for it. A call for a component that the scene lacks does nothing.
class ShellPorts : public engine::Component {
 public:
  ShellPorts();
  ~ShellPorts() override;

 private:
  struct Adapters;

  std::unique_ptr<Adapters> adapters_;
};

}  // namespace shell
