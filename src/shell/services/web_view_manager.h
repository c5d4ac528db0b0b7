#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "platform/web_view.h"

namespace ui {
class Label;
}

namespace shell {

// The shared panel that shows a web page under a title. The page lives while the panel is shown.
class WebViewManager : public engine::Component {
 public:
  // Opens the panel on `url` and puts it on the stack, even when it is there already.
  static void Open(std::string title, std::string url);

  std::string Url;
  engine::Handle<ui::Label> goTitle;
  engine::Handle<engine::Node> goWaiting;

  void setTitle(std::string title);
  void openView();
  void startView();
  void closeView() { node().SetActive(false); }

  // What a page may bring about.
  void OnPageFinished(const std::string& url);
  void OnCloseURLHit(const std::string& url);
  void OnOtherGameLinkHit(const std::string& url);
  void OnDeepLinkURLHit(const std::string& url);

 private:
  void OnDisable() override { view_.reset(); }

  std::unique_ptr<platform::WebView> view_;
};

}  // namespace shell
