// The shared overlays through which the play half talks to the player.
#pragma once

#include <string>

namespace puzzle {

void ShowSpinner();
void HideSpinner();
void Toast(std::string message);
// Logs the error, hides the spinner and shows the usual toast.
void ShowRequestError(const std::string& error);
// Opens the store on `tab`, for a player who has run out of what it sells.
void OpenStoreAtPaywall(std::string_view tab);

}  // namespace puzzle
