/*
 * Shows a web page in a panel over the game, with a title, and a waiting sign until the page has
 * finished loading. Open is the way in: it hands the address and title to the manager on the
 * panel, has it create and load a platform view, and then puts the panel on the stack.
 */
#include "shell/services/web_view_manager.h"

#include "base/log.h"
#include "base/service.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "platform/links.h"
#include "shell/canvas/common_canvas_manager.h"

namespace shell {
namespace {

// Of the screen, to the left, to the right and above the page.
constexpr double kMargin = 0.12;

// A format string, so the script's own braces are doubled and the single pair takes the message
// scheme. Game.call('clicked') points a hidden frame at the scheme followed by "clicked", and
// removes the frame at once.
constexpr char kDefineBridge[] = R"(
  window.addEventListener('load', () => {{
    window.Game = {{
      call(message) {{
        const frame = document.createElement('iframe');
        frame.hidden = true;
        frame.src = '{}' + message;
        document.documentElement.appendChild(frame).remove();
      }}
    }};
  }});)";

// Used without formatting, hence the single braces. Game is looked up at the click, after the load
// listener of the bridge has set it.
constexpr char kReportClicks[] = R"(
  window.addEventListener('load', () => {
    window.addEventListener('click', () => Game.call('clicked'));
  });)";

void CloseFor(std::string_view event, const std::string& url) {
  base::LogInfo("{}: {}", event, url);
  CommonCanvasManager::Instance().OnCloseButton(/*playCloseSound=*/true);
}

}  // namespace

void WebViewManager::Open(std::string title, std::string url) {
  auto& canvas = CommonCanvasManager::Instance();
  engine::Node& panel = *canvas.WebViewPanel;
  auto& manager = panel.Get<WebViewManager>();
  // Must be set before openView, which loads it.
  manager.Url = std::move(url);
  manager.setTitle(std::move(title));
  manager.openView();
  canvas.commonPanelStack.Push(panel);
  canvas.PushObjectToStack(panel);  // It is there now, so this only brings it to the front.
}

void WebViewManager::setTitle(std::string title) { goTitle->SetText(std::move(title)); }

void WebViewManager::openView() {
  node().SetActive(true);
  startView();
}

void WebViewManager::startView() {
  // Each opening creates a new view, so the listeners are attached again, and before LoadURL, so
  // that no event of the page is missed.
  view_ = base::Use<platform::WebViews>().Create();
  Listen(view_->PageFinished, &WebViewManager::OnPageFinished);
  Listen(view_->MessageReceived,
         [](const std::string& message) { base::LogInfo("CallFromJS[{}]", message); });

  // Fractions are cut off: a screen of 1080 by 1920 gives 129 at each side and 230 at the top. The
  // page reaches down to the bottom edge.
  const int side = static_cast<int>(engine::ScreenSize().x * kMargin);
  const int top = static_cast<int>(engine::ScreenSize().y * kMargin);
  view_->SetMargins({.left = side, .top = top, .right = side, .bottom = 0});
  view_->SetVisibility(true);
  goWaiting->SetActive(true);

  view_->LoadURL(Url);
  view_->EvaluateScript(fmt::format(kDefineBridge, platform::WebView::kMessageScheme));
  view_->EvaluateScript(kReportClicks);
}

void WebViewManager::OnPageFinished(const std::string& /*url*/) { goWaiting->SetActive(false); }

void WebViewManager::OnCloseURLHit(const std::string& url) { CloseFor("OnCloseURLHit", url); }

void WebViewManager::OnOtherGameLinkHit(const std::string& url) {
  CloseFor("OnOtherGameLinkHit", url);
  base::Use<platform::LinkOpener>().Open(url);
}

void WebViewManager::OnDeepLinkURLHit(const std::string& url) { CloseFor("OnDeepLinkURLHit", url); }

}  // namespace shell
