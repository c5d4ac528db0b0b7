/*
 * Hands lines from a blocking reader thread to a polling caller through a locked queue that both
 * keep alive.
 */
#include "card_table/lines.h"

#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

namespace card_table {

struct Lines::Shared {
  std::mutex mutex;
  std::deque<std::string> lines;
  bool ended = false;
};

Lines::Lines() : shared_(std::make_shared<Shared>()) {
  std::thread([shared = shared_] {
    for (std::string line; std::getline(std::cin, line);) {
      // Taken after getline returns, so Next and Ended never wait for input.
      const std::lock_guard lock(shared->mutex);
      shared->lines.push_back(std::move(line));
    }
    const std::lock_guard lock(shared->mutex);
    shared->ended = true;
  }).detach();
}

std::optional<std::string> Lines::Next() {
  const std::lock_guard lock(shared_->mutex);
  if (shared_->lines.empty()) return std::nullopt;
  std::string line = std::move(shared_->lines.front());
  shared_->lines.pop_front();
  return line;
}

bool Lines::Ended() {
  const std::lock_guard lock(shared_->mutex);
  // Lines may still be queued when the input ends; without the second test they would be dropped.
  return shared_->ended && shared_->lines.empty();
}

}  // namespace card_table
