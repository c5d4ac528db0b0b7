/*
 * Turns counts into the range labels that events carry. Each labelling function hands Label a
 * table of range starts, and Label picks the last row whose start the count reaches. The first row
 * therefore decides what happens to low counts: kLowest catches them all, while a first start of
 * 0, 1 or 5 leaves smaller counts without a row. GetByFriendsLevelRange alone looks at the
 * signed-in user before it labels.
 */
#include "shell/services/analytics/buckets.h"

#include <limits>

#include "records/current_user.h"
#include "state/ports.h"
#include "state/util/util.h"

namespace shell::buckets {
namespace {

// As the first start of a table it is reached by every count, so such a table has a row for any
// input.
constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();

// It runs up to the start of the next.
struct Range {
  // Inclusive. No end is stored, so two neighbouring ranges cannot leave a gap between them.
  std::int64_t start;
  const char* label;
};

// A later match replaces an earlier one, so the rows must stand in ascending order of start. For 7
// in GetWorldLevelsRange the starts 0, 1 and 6 match and 11 does not, which gives "6-10".
std::string Label(std::int64_t count, std::initializer_list<Range> ranges) {
  // This is what a count below the first start returns. It must not be null, because the return
  // builds a std::string from it.
  const char* label = "";
  for (const Range& range : ranges) {
    if (count >= range.start) label = range.label;
  }
  return label;
}

}  // namespace

// clang-format off

std::string GetWorldLevelsRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1-5"}, {6, "6-10"}, {11, "11+"}});
}

std::string GetFriendsRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1-3"}, {4, "4-7"}, {8, "8-12"}, {13, "13+"}});
}

std::string GetCreatedLevelsRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1-5"}, {6, "6-10"}, {11, "11-25"}, {26, "26-50"},
                       {51, "51-100"}, {101, "100+"}});
}

std::string GetCreatedCountRange(std::int64_t count) {
  return Label(count, {{0, "0-5"}, {6, "6-10"}, {11, "11-25"}, {26, "26-50"}, {51, "51-100"},
                       {101, "100+"}});
}

std::string GetRangeForSentChallenges(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1-2"}, {3, "3-5"}, {6, "6-10"}, {11, "11-15"}, {16, "16-25"},
                       {26, "25+"}});
}

std::string GetWorldLevelClearRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1-3"}, {4, "4-10"}, {11, "11-20"}, {21, "21-40"},
                       {41, "41-70"}, {71, "71-100"}, {101, "101-200"}, {201, "201+"}});
}

// Only -1 means "not applicable". The row before it gives -2 and below the label "0", the same as
// a true zero.
std::string GetEditorLevelsRange(std::int64_t count) {
  return Label(count, {{kLowest, "0"}, {-1, "N/A"}, {0, "0"}, {1, "1-10"}, {11, "11-20"},
                       {21, "21-50"}, {51, "51+"}});
}

// There is no kLowest row here, unlike in GetEditorLevelsRange, so -2 matches nothing.
std::string EditorChoiceLevelsRange(std::int64_t count) {
  return Label(count, {{-1, "N/A"}, {0, ""}, {1, "1-10"}, {11, "11-20"}, {21, "21-50"},
                       {51, "51+"}});
}

std::string GetCurrentLifeRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1"}, {2, "2-3"}, {4, "4-5"}, {6, "6-7"}, {8, "8+"}});
}

// The table begins at 5, so a maximum of 4 or less matches no row.
std::string GetMaxLifeRange(std::int64_t count) {
  return Label(count, {{5, "5"}, {6, "6-7"}, {8, "8-9"}, {10, "10-12"}, {13, "13+"}});
}

std::string GetQuitLivesRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1"}, {2, "2-3"}, {4, "4-5"}, {6, "5+"}});
}

std::string GetLifeClaimAndRequestRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1"}, {2, "2-3"}, {4, "4-6"}, {7, "7-10"}, {11, "10+"}});
}

std::string GetLevelNumberRange(std::int64_t count) {
  return Label(count, {{kLowest, "40+"}, {-1, "N/A"}, {0, "0"}, {1, "1-2"}, {3, "3-5"}, {6, "6-10"},
                       {11, "11-20"}, {21, "21-30"}, {31, "31-40"}, {41, "40+"}});
}

std::string GetFriendForPlayRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1"}, {2, "2-3"}, {4, "4-5"}, {6, "6-10"}, {11, "10+"}});
}

// The table begins at 1, so a player without friends matches no row. GetFriendForPlayRange is the
// variant with a row for 0.
std::string GetTotalFriendsRange(std::int64_t count) {
  return Label(count, {{1, "1"}, {2, "2-3"}, {4, "4-5"}, {6, "6-10"}, {11, "11+"}});
}

std::string GetSelectedFriendsRange(std::int64_t count) {
  return Label(count, {{1, "1"}, {2, "2-3"}, {4, "4-5"}, {6, "6-10"}, {11, "10+"}});
}

std::string GetGemsRange(std::int64_t count) {
  return Label(count, {{0, "0-20"}, {21, "21-50"}, {51, "51-100"}, {101, "101-200"},
                       {201, "201-500"}, {501, "501-1000"}, {1000, "1000+"}});
}

std::string GetPendingChallengeRange(std::int64_t count) {
  return Label(count, {{kLowest, "5+"}, {0, "0"}, {1, "1-2"}, {3, "3-5"}, {6, "5+"}});
}

std::string GetInviteFriendsRange(std::int64_t count) {
  return Label(count, {{0, "0-10"}, {11, "11-25"}, {26, "26-50"}, {51, "51-100"}, {101, "101-300"},
                       {301, "300+"}});
}

// An attempt count of -1 stands for "not applicable" and is kept apart from 0.
std::string GetTotalAttemptsRange(std::int64_t count) {
  return Label(count, {{-1, "N/A"}, {0, "0"}, {1, "1"}, {2, "2-3"}, {4, "4-10"}, {11, "11+"}});
}

std::string GetTotalHintRange(std::int64_t count) {
  return Label(count, {{0, "0"}, {1, "1-3"}, {4, "4-10"}, {11, "11-20"}, {21, "21+"}});
}

// The first row takes zero and all negative counts together, so the next one can start at 1.
std::string GetAddedHintRange(std::int64_t count) {
  return Label(count, {{kLowest, "0"}, {1, "1-5"}, {6, "6-15"}, {16, "16-25"}, {26, "26-35"},
                       {36, "36-45"}, {46, "46+"}});
}

std::string GetTotalAchievementRange(std::int64_t count) {
  return Label(count, {{kLowest, "0"}, {1, "1-10"}, {11, "11-20"}, {21, "21-30"}, {31, "31+"}});
}

std::string GetClearedAchievementRange(std::int64_t count) {
  return Label(count, {{kLowest, "0"}, {1, "1-3"}, {4, "4-10"}, {11, "11-20"}, {21, "21-40"},
                       {41, "41+"}});
}

// A negative number of days also counts as "0 days".
std::string GetDaysTakenRange(std::int64_t count) {
  return Label(count, {{kLowest, "0 days"}, {1, "1-2"}, {3, "3-5"}, {6, "6-10"}, {11, "11-25"},
                       {26, "26-50"}, {51, "51-100"}, {101, "101+"}});
}

std::string GetPlayButtonClicksRange(std::int64_t count) {
  return Label(count, {{kLowest, "0"}, {1, "1"}, {2, "2-3"}, {4, "4-5"}, {6, "6+"}});
}

std::string GetUserProgressRange(std::int64_t count) {
  return Label(count, {{0, "0-10"}, {11, "11-25"}, {26, "26-50"}, {51, "51-75"}, {76, "76-100"},
                       {101, "101-125"}, {126, "126-150"}, {151, "151+"}});
}

// clang-format on

std::string GetByFriendsLevelRange(std::int64_t count) {
  // With nobody signed in, the count is labelled as usual. The test of `user` has to come first,
  // since the guest check dereferences it.
  const auto user = state::SignedInUser();
  return user && state::Util::IsGuestUser(user->FriendJid()) ? "N/A" : GetWorldLevelsRange(count);
}

}  // namespace shell::buckets
