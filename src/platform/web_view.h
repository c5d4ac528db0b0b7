// A web page shown over the game. Make one with base::Use<platform::WebViews>().Create().
#pragma once

#include <memory>
#include <string>

#include "base/signal.h"

namespace platform {

// It is on screen until it is destroyed.
class WebView {
 public:
  // Pixels from each edge of the screen.
  struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Margins&) const = default;
  };

  // A script talks to the game by going to an address that begins with this.
  static constexpr char kMessageScheme[] = "tazumo-page:";

  virtual ~WebView() = default;

  virtual void SetMargins(Margins margins) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual void LoadURL(const std::string& url) = 0;
  virtual void EvaluateScript(const std::string& script) = 0;

  base::Signal<std::string> PageFinished;  // Its address. Not for a page that failed.
  base::Signal<std::string> MessageReceived;
};

class WebViews {
 public:
  virtual ~WebViews() = default;

  virtual std::unique_ptr<WebView> Create() = 0;
};

}  // namespace platform
