// The lines of standard input, read on a thread of their own so that the game runs meanwhile.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace card_table {

class Lines {
 public:
  // Starts reading. The reader owns nothing but its share of the lines, so it may outlive this,
  // blocked on a read.
  Lines();

  // The next line, if one has come.
  std::optional<std::string> Next();
  // Standard input has ended, and every line has been taken.
  bool Ended();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace card_table
