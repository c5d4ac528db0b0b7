/*
 * Turns texts, addresses and flags into words and back, with a pair of quotes standing for the
 * empty text both ways.
 */
#include "card_table/values.h"

namespace card_table {

void Show(std::string& out, const std::string& text) { out += text.empty() ? "\"\"" : text; }

void Show(std::string& out, const records::Jid& jid) { out += jid.IsValid() ? jid.Str() : "null"; }

void Show(std::string& out, bool flag) { out += flag ? "true" : "false"; }

bool Read(std::string_view word, std::string& text) {
  text = word == "\"\"" ? "" : word;
  return true;
}

bool Read(std::string_view word, records::Jid& jid) {
  jid = records::Jid(word);
  return jid.IsValid();
}

bool Read(std::string_view word, bool& flag) {
  // Any other word, such as 1, leaves the flag false and fails the read.
  flag = word == "true";
  return flag || word == "false";
}

}  // namespace card_table
