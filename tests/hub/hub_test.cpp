/*
 * Drives the hub from both ends on one thread: it steps the stage frame by frame and plays the
 * server through the peer. Waiting on the peer runs frames too, through a hook set in the
 * constructor, so the hub can go on while a test waits for its next stanza. A login answers
 * requests from the table of replies until the hub falls idle; after that a test answers, fails or
 * pushes stanzas one at a time. Game time moves only in Pass, while RunUntil measures its limit in
 * real time.
 */
#include "hub/hub_test.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/run_state.h"
#include "engine/render/image.h"
#include "engine/scene/find.h"

namespace hub {
namespace {

using support::XmppPeer;

constexpr base::Milliseconds kFrameTime = 20ms;
constexpr std::string_view kPingVerb = "relay";

// That of the stanza's first child.
std::string NamespaceOf(const std::string& stanza) {
  // Cutting behind the first '>' drops the outer tag, so that its own xmlns cannot be found in
  // place of the child's.
  return XmppPeer::AttrOf(stanza.substr(stanza.find('>') + 1), "xmlns");
}

// The part behind the last colon: "tazu:iq:unlockworld" gives "unlockworld".
std::string VerbOf(const std::string& request) {
  return base::Split(NamespaceOf(request), ':').back();
}

std::string PushText(std::string_view ns, std::string_view content,
                     std::string_view type = "result") {
  return fmt::format(
      "<iq type='{}' from='svc.game.example' id='push'><query xmlns='{}'>{}</query></iq>", type, ns,
      content);
}

}  // namespace

std::string Tag(std::string_view name, std::string_view text) {
  return fmt::format("<{0}>{1}</{0}>", name, text);
}

HubTest::HubTest() : picture(render::EncodePng(render::Image(2, 2))) {
  setenv("TAZUMO_DEVICE_ID", kDeviceId, 1);
  game.Write("player_avatar.png", picture);
  peer.while_waiting = [this] { Frame(); };
  Restart();
}

void HubTest::Restart() {
  stage.reset();
  game.Quit();
  base::ResetRunState();
  game.Start();
  screens.menu = records::MenuState::LogIn;

  stage.emplace();
  for (const char* scene : {"Logo", "MenuN"}) engine::Scenes().Add({scene, [](engine::Node&) {}});
  engine::Scenes().Load("MenuN");
  engine::KeptRoot().AddChild("GameController").Add<MainApp>().Init();
  Frame();
}

void HubTest::RestartOffline() {
  // The network stays unreachable after this, until a test sets it back.
  network.SetReachable(false);
  Restart();
  Hub().OfflineLoggedIn();
}

void HubTest::Frame() { stage->Step(0s); }

void HubTest::RunUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Checked before the first frame, so a condition that already holds runs none.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
    Frame();
    std::this_thread::sleep_for(100us);
  }
}

void HubTest::Settle() {
  // A fake download is never under way, but its routine needs a frame to go on.
  for (int frame = 0; frame < 3; ++frame) {
    Frame();
    RunUntil([] { return !Hub().IsBusy(); });
  }
}

void HubTest::Pass(base::Milliseconds time) {
  // Whole frames only, so time is rounded up: 50ms runs three frames and advances the clock by
  // 60ms.
  for (; time > 0ms; time -= kFrameTime) {
    clock.Advance(kFrameTime);
    stage->Step(kFrameTime);
  }
}

std::vector<std::string> HubTest::LogIn(std::string_view jid) {
  Hub().ShowLoginPage();
  return AcceptLogin(jid);
}

std::vector<std::string> HubTest::AcceptLogin(std::string_view jid) {
  peer.LogIn(jid);
  peer.ReadStanzaWith("<presence");
  std::vector<std::string> verbs;
  RunUntil([] { return Hub().isUserLoggedIn; });
  if (!progress_at_login.empty())
    peer.Write(PushText("tazu:iq:receiveplayerprogress", progress_at_login));
  RunUntil([&] {
    // Silence alone does not end the login, as the hub may still be working on an answer and ask
    // for more.
    if (peer.StaysSilent(1ms)) return !Hub().IsBusy();
    const std::string request = peer.ReadStanza();
    // The hub's acknowledgement of the progress pushed above, which is no request and gets no
    // reply.
    if (base::Contains(request, "id=\"push\"")) return false;
    const std::string verb = VerbOf(request);
    if (verb != kPingVerb) verbs.push_back(verb);
    // A verb missing from the table gets an empty entry here, and so an empty query as its answer.
    Reply(request, replies[verb]);
    return false;
  });
  return verbs;
}

void HubTest::Reply(const std::string& request, std::string_view content) {
  if (content == kFail) {
    peer.Reply(request, "", "error");
  } else {
    peer.Reply(request, fmt::format("<query xmlns='{}'>{}</query>", NamespaceOf(request), content));
  }
}

std::string HubTest::Answer(std::string_view verb, std::string_view content) {
  // The colon and the closing quote pin the whole verb: "getcurrentlevelset" must not match a
  // request for "getcurrentlevelsethash".
  const std::string request = peer.ReadStanzaWith(fmt::format(":{}\"", verb));
  Reply(request, content);
  return request;
}

void HubTest::Fail(std::string_view verb, std::string_view error) {
  const std::string request = peer.ReadStanzaWith(verb);
  peer.Reply(request, fmt::format("<error xmlns='{}'>{}</error>", NamespaceOf(request), error),
             "error");
  Settle();
}

void HubTest::Push(std::string_view ns, std::string_view content, std::string_view type) {
  // No frames meanwhile, so that what the hub sends in return comes behind the acknowledgement.
  const auto run_frames = std::exchange(peer.while_waiting, nullptr);
  peer.Write(PushText(ns, content, type));
  peer.ReadStanzaWith("id=\"push\"");
  peer.while_waiting = run_frames;
  stage->SetPaused(true);
  stage->SetPaused(false);
}

std::string HubTest::Progress() const {
  // Needs a current user, so call it only after a login, online or offline.
  return records::ProgressRecord(*Hub().CurrentUser()->Progress());
}

std::string HubTest::StoredProgress(const std::string& user_id) {
  const auto stored = game->GetAllProgress(user_id);
  return stored ? records::ProgressRecord(*stored) : "";
}

void HubTest::StoreProgress(int world, int level, const std::string& user_id) {
  records::CurrentUser user(records::Gender::Unknown, "", user_id, "");
  // One entry per call, so worlds are stored one by one; world 0 at level 10 reads back as
  // "1_0_10".
  const auto entry = std::make_shared<records::PlayerProgressInfo>(user_id, world, level);
  user.SetProgress(std::make_shared<records::ProgressList>(1, entry));
  game->SaveUserProgress(user);
}

}  // namespace hub
