#pragma once

#include <string>
#include <string_view>

namespace shell {

// How the store's pages tell the player about a purchase.
class StoreHelper {
 public:
  // Both are priority toasts, and a toast has no room for the title.
  static void SuccessMessage(std::string_view title, std::string message);
  static void FailureMessage(std::string_view title, std::string message);
  // Runs the back action of the screen in front, whatever the answer.
  static void MessageBoxCallback(bool result);
};

}  // namespace shell
