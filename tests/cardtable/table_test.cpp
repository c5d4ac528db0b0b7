/*
 * Puts a running game into a card-table state and reads the result back. The scene, the snapshot
 * and the joins are forwarded to the support helpers, while model steps go through the table hub's
 * network event and so reach the UI the way hub updates do. The accessors look their target up
 * afresh on each call instead of storing it.
 */
#include "cardtable/table_test.h"

#include "engine/render/drawable.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "state/util/const.h"

namespace cardtable {

using state::Const;

TableTest::TableTest() : TableTest({.network = support::Network::kSocial}) {}

TableTest::TableTest(support::GameSetup setup) : game(std::move(setup)) {}

void TableTest::OpenScene() { support::OpenTableScene(game); }

std::string TableTest::MyJid() { return hub::Hub().CurrentUser()->FriendJid()->BareJid().Str(); }

void TableTest::OpenTable(int seats, int mine, const std::vector<Sitter>& others,
                          std::int64_t timeout) {
  support::OpenCardTable(game, seats, mine, others, timeout);
}

void TableTest::Join(const Sitter& sitter) { support::JoinCardTable(sitter); }

void TableTest::Raise(VonskGameAnimationEvent kind, std::any payload) {
  TableHub().FireOnUpdateUIOnNetworkEvent(hub::VonskGameAnimations(kind, std::move(payload)));
}

VonskGameViewController& TableTest::Controller() const {
  return *VonskGameViewController::getInstance();
}

engine::Node& TableTest::Named(std::string_view name) const {
  engine::Node* node = engine::SceneRoot().FindChild(name);
  // Throwing on a missing name makes the running test fail with that name, where dereferencing
  // null would take the whole test binary down.
  if (!node) throw std::runtime_error("No node " + std::string(name));
  return *node;
}

DialogManager& TableTest::Dialogs() const { return Named(Const::GO_DIALOGS).Get<DialogManager>(); }

NotificationManager& TableTest::Notices() const {
  return Named(Const::GO_NOTIFICATION).Get<NotificationManager>();
}

std::string TableTest::TopNotice() const {
  const NotificationManager& notices = Notices();
  // A notice can be active and yet faded out; its label may still hold the old text, so opacity 0
  // counts as no notice.
  const bool shown = notices.topNotification->Active() && notices.topNotification->opacity > 0;
  return shown ? notices.topLabel->Text() : "";
}

std::string TableTest::PotText() const {
  return Controller().potValueTextDisplay->Get<render::Text3D>().text;
}

}  // namespace cardtable
