// The table hub's and the table model's operations that a table's views call, as command lines
// named Class.operation, and the model's state as one line. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "card_table/values.h"

namespace card_table {

class TableCommands {
 public:
  // `pass` lets the game's time run on by that many milliseconds.
  explicit TableCommands(std::function<void(int)> pass);

  bool Knows(const std::string& name) const { return commands_.contains(name); }
  // Gives why the command could not be carried out; nothing once it is.
  std::optional<std::string> Run(const std::string& name, Words& words);
  std::string Help() const;

  // "table ID state=N seat=N chips=N pot=N turn=T seats=I,J,..." or "no table".
  static std::string StateLine();

 private:
  struct Command {
    std::string usage;
    std::function<std::optional<std::string>(Words&)> run;
  };

  template <class... Args>
  void Add(std::string name, std::type_identity_t<std::function<void(const Args&...)>> operation);

  std::map<std::string, Command> commands_;
};

}  // namespace card_table
