/*
 * Turns a gender word into the enum, comparing whole words after lower-casing.
 */
#include "records/gender.h"

#include "base/text.h"

namespace records {

Gender GenderParser::GetGenderFromString(std::string_view text) {
  const std::string word = base::ToLower(text);
  if (word == "male" || word == "m") return Gender::Male;
  if (word == "female" || word == "f") return Gender::Female;
  // Empty text ends here too.
  return Gender::Unknown;
}

}  // namespace records
