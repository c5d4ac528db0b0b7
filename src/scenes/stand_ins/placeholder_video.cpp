// A desktop has no ad network. Both ad interfaces are answered by one player with one clip, which
// can be watched to its end or closed.
#include "art/ui/widgets.h"
#include "base/service.h"
#include "platform/ads.h"
#include "scenes/stand_ins/hopping_clip.h"
#include "scenes/stand_ins/stand_ins.h"
#include "shell/canvas/common_canvas_manager.h"

namespace scenes {
namespace {

using shell::CommonCanvasManager;

// Runs on real time, since the game may be paused behind it.
class VideoPlayer : public engine::Component {
 public:
  engine::Handle<HoppingClip> clip;
  engine::Handle<ui::Image> progress;
  engine::Handle<ui::Label> seconds_left;

  // `on_end` is told whether the clip was watched to its end, however the panel comes to close.
  void Play(std::function<void(bool finished)> on_end) {
    // If a clip is still running, closing it first lets OnDisable tell the earlier callback before
    // the new one takes its place.
    Close();
    on_end_ = std::move(on_end);
    // Seek also clears finished_, so a panel closed before its first update reports an unfinished
    // clip.
    Seek(0s);
    node().SetActive(true);
    CommonCanvasManager::Instance().PushObjectToStack(node());
  }

  void Close() {
    CommonCanvasManager::Instance().commonPanelStack.Remove(node());
    node().SetActive(false);
  }

 private:
  // Reaching the end takes the same way out as the close button. Only finished_ differs by the
  // time OnDisable reads it.
  void OnUpdate() override {
    Seek(clip->time + engine::Seconds(engine::Time().real_delta));
    if (finished_) Close();
  }

  void OnDisable() override {
    // The callback is taken out before it is called, so it is told once at most, and it may start
    // another clip from inside.
    if (const auto on_end = std::exchange(on_end_, nullptr)) on_end(finished_);
  }

  // Nobody is left to tell.
  void OnQuit() override { on_end_ = nullptr; }

  void Seek(engine::Seconds time) {
    clip->time = time;
    finished_ = time >= HoppingClip::kLength;
    progress->fill_amount = engine::Clamp01(time / HoppingClip::kLength);
    // Rounding up keeps a started second on display: at 3.2 seconds 2.8 are left and the label
    // says 3. It reaches 0 only when the clip is over.
    const auto left = std::chrono::ceil<std::chrono::seconds>(HoppingClip::kLength - time);
    seconds_left->SetText(std::to_string(left.count()));
  }

  std::function<void(bool)> on_end_;
  bool finished_ = false;
};

class PlaceholderNetwork : public engine::Component, public platform::RewardedVideo {
 public:
  // Like a real network, it never answers from inside the call.
  void Load(const std::string& /*ad_unit*/) override {
    constexpr auto kLoadingTime = 0.2s;
    // A second request while one is under way is dropped, and the pending one answers for both
    // with a single Loaded.
    if (IsInvoking()) return;
    const auto arrive = [this] {
      loaded_ = true;
      Loaded.Raise();
    };
    Invoke("Load", kLoadingTime, arrive, engine::Timeline::kReal);
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    // Showing uses up the loaded clip, so each Show needs a Load before it. Without one it returns
    // and raises no event.
    if (!std::exchange(loaded_, false)) return;
    Opening.Raise();
    // Rewarded comes before Closed, and only for a clip watched to its end. A listener to Closed
    // can therefore rely on the reward having been announced already.
    node().Get<VideoPlayer>().Play([this](bool finished) {
      if (finished) Rewarded.Raise({.type = "life", .amount = 1});
      Closed.Raise();
    });
    Started.Raise();
  }

 private:
  bool loaded_ = false;
  base::Provided<platform::RewardedVideo> provided_{*this};
};

class PlaceholderService : public engine::Component, public platform::AdService {
 public:
  void Initialize(const std::string& /*game_id*/) override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  // The panel is shared with PlaceholderNetwork, so this is also true while that one's clip plays,
  // and IsReady then refuses a second.
  bool IsShowing() const override { return node().Active(); }

  bool IsReady(const std::string& /*placement*/) const override {
    return initialized_ && !IsShowing();
  }

  void Show(const std::string& placement, std::function<void(Result)> on_result) override {
    // A refusal is answered at once, from inside the call. Other results come when the panel
    // closes.
    if (!IsReady(placement)) return on_result(Result::Failed);
    node().Get<VideoPlayer>().Play(
        [on_result](bool finished) { on_result(finished ? Result::Finished : Result::Skipped); });
  }

 private:
  bool initialized_ = false;
  base::Provided<platform::AdService> provided_{*this};
};

}  // namespace

// All three components must be on the same node, because both ad interfaces look up the player
// there. The handles set below have to be in place before the first Play, since Seek writes to
// them.
void BuildPlaceholderVideo(engine::Node& panel) {
  auto& player = panel.Add<VideoPlayer>();
  panel.Add<PlaceholderNetwork>();
  panel.Add<PlaceholderService>();
  art::FadesIn(panel);

  // The clip fills the panel and takes the touches, so they do not reach what lies behind.
  player.clip = ui::Add<HoppingClip>(panel, "Clip").Fill().TakesTouches();
  art::Pill(art::Corner(panel, ui::kTopLeft), "Reward video");
  art::OutlinedText(art::Corner(panel, ui::kTop).Margin(48), "Stay to the end for a free life!",
                    art::kTitleSize);
  art::IconButton(art::Corner(panel, ui::kTopRight), "Close", art::Icon::kClose, art::Tone::kDanger,
                  art::ButtonSize::kSmall)
      .OnClick(player, &VideoPlayer::Close);

  auto& foot = art::Corner(panel, ui::kBottom).Margin(40);
  player.seconds_left = art::Counter(foot, art::Picture::kClock);
  player.progress = art::ProgressBar(foot, art::Tone::kPink).Width(640);
  art::Image(foot, art::Picture::kHeart, 58);
}

}  // namespace scenes
