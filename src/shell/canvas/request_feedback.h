// What a screen shows while it waits for the server, and when the server refuses.
#pragma once

#include <string>

namespace shell {

void ShowSpinner();
// Safe in OnDisable, when the game ends and the spinner may be gone first.
void HideSpinner();
// Logs the error and shows the usual toast.
void ReportError(const std::string& error);
// The same, for a request that the spinner was waiting for.
void FailRequest(const std::string& error);

}  // namespace shell
