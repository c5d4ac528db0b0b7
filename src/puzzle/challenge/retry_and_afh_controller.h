// Opens and closes the retry panel and the ask-for-help panel. It sits on the shared canvas.
#pragma once

#include "engine/scene/node.h"

namespace puzzle {

class RetryAndAFHController : public engine::Component {
 public:
  engine::Handle<engine::Node> RetryAndAFHPanel;  // Holds the other two.
  engine::Handle<engine::Node> RetryPanel;
  engine::Handle<engine::Node> AskForHelpPanel;

  void OpenRetryPanel();
  void OpenAskForHelpPanel();
  // Closes the panels, for another try at the level.
  void OnRetry();
  // Closes them, and then goes back as the play screen does.
  void OnRetryClose();
  void OnAskForHelpClose();
};

}  // namespace puzzle
