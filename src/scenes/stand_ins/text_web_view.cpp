// A desktop build carries no browser. This view fetches a page and sets its text in the game's own
// type. It follows no links and runs no scripts.
#include "art/ui/widgets.h"
#include "base/log.h"
#include "base/service.h"
#include "engine/ui/canvas.h"
#include "platform/http.h"
#include "platform/page_text.h"
#include "platform/web_view.h"
#include "scenes/stand_ins/stand_ins.h"

namespace scenes {
namespace {

using engine::Node;
using platform::TextBlock;

constexpr float kTextSize = 24;

// The row aligns its children at the top, so the dot is moved down by 10 units. With its size of
// 12 its middle lies 16 below the top, beside the first line of text and not the middle of a long
// item.
void AddBullet(Node& row) {
  constexpr float kSize = 12;
  const render::BoxStyle dot{.color = art::palette::kOrange, .corners = render::kRound};
  ui::Add<ui::Box>(row, "Bullet", dot).Size(kSize).Margin({art::kTightGap, kSize - 2, 0, 0});
}

// Takes the block by value so that its text can be moved into the label.
void AddBlock(Node& page, TextBlock block) {
  switch (block.kind) {
    case TextBlock::Kind::kTitle:
      art::Title(page, std::move(block.text)).Wrapped().AlignLeft();
      art::Divider(page);
      break;
    case TextBlock::Kind::kHeading:
      art::Heading(page, std::move(block.text))
          .Wrapped()
          .AlignLeft()
          .Colored(art::palette::kViolet)
          .Margin({0, art::kTightGap, 0, 0});
      break;
    case TextBlock::Kind::kParagraph:
      art::Body(page, std::move(block.text)).FontSize(kTextSize).AlignLeft();
      break;
    // This case declares a variable without braces of its own, so it has to stay last. A case
    // label after it would jump past the initialisation, which does not compile.
    case TextBlock::Kind::kListItem:
      auto& row = art::Row(page).AlignItems(ui::Align::kStart);
      AddBullet(row);
      // Growing gives the text the width left beside the bullet.
      art::Body(row, std::move(block.text)).FontSize(kTextSize).AlignLeft().Grow();
      break;
  }
}

// It is clear until the page has come, so that the game's waiting indicator shows through.
class TextWebView : public platform::WebView {
 public:
  explicit TextWebView(Node& screen) : frame_(art::Layer(screen, "WebView").Hidden()) {}

  // The load is stopped first because its routine uses this object and the frame. The frame may
  // already be gone if the screen was destroyed before the view, hence the check.
  ~TextWebView() override {
    loading_.Stop();
    if (frame_) frame_->node().Destroy();
  }

  // The margins arrive in screen pixels and the layout counts in canvas units. At a scale of 1.5,
  // a margin of 120 pixels becomes 80 units.
  void SetMargins(Margins margins) override {
    const float scale = ui::Canvas::Scale();
    frame_->Padding(
        {margins.left / scale, margins.top / scale, margins.right / scale, margins.bottom / scale});
  }

  void SetVisibility(bool visible) override { frame_->SetVisible(visible); }
  // All loads share one slot, so a new address replaces a load that is still running.
  void LoadURL(const std::string& url) override { frame_->Restart(loading_, Load(url)); }
  void EvaluateScript(const std::string& /*script*/) override {}

 private:
  // The address is taken by value because the routine outlives the call, and a reference could
  // dangle after the first wait.
  engine::Routine Load(std::string url) {
    // The old page goes at once, which leaves the view clear while the new one is fetched.
    frame_->node().DestroyChildren();
    const auto request = base::Use<platform::Http>().Get(url);
    while (!request->IsDone()) co_await engine::NextFrame();

    const platform::HttpResponse& response = request->Response();
    if (!response.Ok()) {
      base::LogWarning("A page did not load: {}", response.error);
      art::EmptyNotice(AddSheet(), "This page could not be loaded.", art::Picture::kOffline);
      // After a failure the notice is all there is. PageFinished is raised only for a page that
      // was loaded and set.
      co_return;
    }
    ShowText(platform::ReadPageText(response.body));
    PageFinished.Raise(url);
  }

  void ShowText(std::vector<TextBlock> blocks) {
    ui::Box& sheet = AddSheet();
    if (blocks.empty()) art::EmptyNotice(sheet, "This page has no text to show.");
    ui::Rect& page = art::ScrollList(sheet).Content().Padding({36, art::kScreenMargin, 36, 36});
    // Each block is moved out of the vector, which is not used again.
    for (TextBlock& block : blocks) AddBlock(page, std::move(block));
  }

  ui::Box& AddSheet() {
    ui::Box& sheet =
        art::Card(*frame_).Fill().Padding({art::kTightGap, art::kTightGap, art::kTightGap, 0});
    // Only the upper corners are rounded, and there is no padding below, so the sheet runs
    // straight down to the frame's lower edge.
    sheet.style.corners = {art::kRadius, art::kRadius, 0, 0};
    return sheet;
  }

  engine::Handle<ui::Rect> frame_;
  engine::RoutineSlot loading_;
};

class TextWebViews : public engine::Component, public platform::WebViews {
 public:
  // The caller owns the view, while its frame is a child of this node. Destroying the view removes
  // the frame as well.
  std::unique_ptr<platform::WebView> Create() override {
    return std::make_unique<TextWebView>(node());
  }

 private:
  base::Provided<platform::WebViews> provided_{*this};
};

}  // namespace

void AddTextWebViews(Node& screen) { screen.Add<TextWebViews>(); }

}  // namespace scenes
