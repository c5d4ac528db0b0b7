/*
 * Carries out one text line at a time against the facade: the first word picks a command from the
 * map that the constructor has AddCommands fill, and the other words become its arguments. A
 * returned string is the reason for a failure, and nullopt means the line is done, as blank and
 * '#' lines are at once. Help lists the same map and adds push by hand, because Run handles push
 * before looking there.
 */
#include "card_table/harness.h"

#include "base/text.h"

namespace card_table {

Harness::Harness(J& jabber, Print print, Push push)
    : jabber_(jabber), print_(std::move(print)), push_(std::move(push)) {
  AddCommands();
}

std::optional<std::string> Harness::Run(const std::string& line) {
  const std::string_view text = base::Trim(line);
  if (text.empty() || text.starts_with('#')) return std::nullopt;
  // With no blank, find gives npos and min cuts it to the size, so a bare name leaves an empty
  // rest.
  const std::size_t blank = std::min(text.find(' '), text.size());
  const std::string name(text.substr(0, blank));
  if (name == "push") {
    std::string stanza(base::Trim(text.substr(blank)));
    // A file of commands cannot know the player's address, so it writes {me}.
    if (const auto me = jabber_.GetMyJid()) {
      stanza = base::ReplaceAll(stanza, "{me}", me->BareJid().Str());
    }
    const auto id = push_(stanza);
    if (!id) return "push: the local server could not push '" + stanza + "'";
    print_("pushed " + *id);
    return std::nullopt;
  }
  const auto command = commands_.find(name);
  if (command == commands_.end()) return "no command '" + name + "'; --help lists them";
  Words words;
  for (const std::string& word : base::Split(std::string(text.substr(blank)), ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  if (auto why = command->second.run(words)) return name + ": " + *why;
  return std::nullopt;
}

std::string Harness::Help() const {
  std::string help =
      "Commands, one a line: a facade method and its arguments, separated by blanks. A record\n"
      "is field=value words, a list values separated by commas, an empty text \"\".\n\n";
  for (const auto& [name, command] : commands_) help += "  " + command.usage + '\n';
  help +=
      "  push STANZA   has the local server push the stanza, as a table would, to this player;\n"
      "                {me} in it stands for the player's address\n";
  return help;
}

}  // namespace card_table
