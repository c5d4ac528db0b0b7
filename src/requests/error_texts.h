// The error texts that several requests share. A good many requests report with the text of some
// other operation; screens and analytics know them that way, spelling included.
#pragma once

#include <string_view>

namespace requests {

inline constexpr std::string_view kTimeout = "Timeout";
inline constexpr std::string_view kTaskTimeout = "Task timeout, try after some time.";

inline constexpr std::string_view kNoPuzzleId = "Puzzle Id cannot be empty.";
inline constexpr std::string_view kNoUserId = "User Id cannot be empty.";

inline constexpr std::string_view kSomethingWentWrong = "something went wrong";
inline constexpr std::string_view kSaveFailed = "Error occured while saving puzzle";
inline constexpr std::string_view kFavouriteFailed =
    "Error occured while adding puzzle to favourite";
inline constexpr std::string_view kSolvedInfoFailed =
    "Error occured while saving info of solved puzzle";
inline constexpr std::string_view kUserUpdateFailed =
    "Error occured while updating user information";
inline constexpr std::string_view kClaimFailed = "Error occured while claiming achievement";

}  // namespace requests
