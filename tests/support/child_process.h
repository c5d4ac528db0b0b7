#pragma once

#include <functional>
#include <optional>

namespace support {

// A copy of this process that runs `work` and then waits to be killed. Make one only while no other
// thread runs.
class ChildProcess {
 public:
  // Sends the parent one letter, which reaches it even if the child dies right after.
  using Tell = std::function<void(char)>;

  explicit ChildProcess(const std::function<void(const Tell&)>& work);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for the next letter. Nothing once the child is gone and all are read.
  std::optional<char> Hear();
  // It keeps its sockets open, and answers nothing.
  void Freeze();
  // With SIGKILL. False when it had already ended by itself, as it does when `work` throws.
  bool Kill();

 private:
  int id_ = 0;
  int letters_ = -1;
};

}  // namespace support
