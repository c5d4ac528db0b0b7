// The frame around a web page: a title bar, and a spinner where the page is to come.
#include "scenes/stand_ins/stand_ins.h"
#include "scenes/store/parts.h"
#include "scenes/store/store_screens.h"
#include "shell/services/web_view_manager.h"

namespace scenes {

void BuildWebView(engine::Node& panel) {
  auto& manager = panel.Add<shell::WebViewManager>();
  auto& page = art::Page(panel, {}, art::Tone::kSecondary);
  page.back->OnClick(CloseSharedPanel);
  manager.goTitle = page.title;
  manager.goWaiting = art::Spinner(page).Named("Waiting").Anchor(ui::kCenter).node();
  AddTextWebViews(art::Layer(panel, "Pages").Padding({0, art::kScreenMargin, 0, 0}));
}

}  // namespace scenes
