/*
 * Drives the lobby's waiting notice from the hub's events and passes button presses on to the hub
 * and the main application. OnCreate looks up the main application, and OnEnable subscribes to the
 * events. While the connection opens the notice is up, and it stays up once connected until the
 * answer about an active table arrives. A table found is stored in jidForRejoin and rejoined at
 * once; with none, the main panel is shown.
 */
#include "cardtable/loading_panel.h"

#include "cardtable/table_model.h"
#include "cardtable/table_resources.h"
#include "engine/scene/find.h"
#include "hub/main_app.h"
#include "shell/launch/main_application.h"
#include "state/util/const.h"
#include "state/util/util.h"
#include "xmpp/protocol/xmpp_types.h"

namespace cardtable {
namespace {

using state::Const;

constexpr char kAudioManager[] = "AudioManager";

void Switch(const LoadingPanel::Part& part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace

void LoadingPanel::OnCreate() {
  // Without a tagged controller mainApplication stays null, which is why its users test it first.
  if (engine::Node* controller = engine::FindByTag(Const::TAG_GAME_CONTROLLER)) {
    mainApplication = controller->Find<shell::MainApplication>();
  }
  // The node made below outlives its scene, so a panel created later finds it here and adds no
  // second one.
  if (engine::FindByName(kAudioManager)) return;
  const TableResources* resources = TableResources::Find();
  const engine::Template* sounds = resources ? resources->Template(kAudioManager) : nullptr;
  if (!sounds) return;
  engine::Node& made = engine::SceneRoot().Instantiate(*sounds);
  // This name is what the lookup above searches for.
  made.name = kAudioManager;
  engine::KeepAcrossScenes(made);
}

void LoadingPanel::OnEnable() {
  if (!state::Util::IsNetworkAvailable()) setInfo("");
  hub::MainApp* app = hub::MainApp::m_mainApp.get();
  if (!app) return;
  Listen(app->getAppDelegate().OnShowGameTable, &LoadingPanel::OnShowGameTable);
  Listen(app->OnJabberStateChange, &LoadingPanel::OnJabberStateChange);
  Listen(app->OnRejoinTableSuccess, [this] { HideInfo(); });
  Listen(app->OnRejoinTableError, [this] {
    HideInfo();
    if (mainApplication) mainApplication->showMainPanel();
  });
  Listen(app->OnActiveTableRetrieveSuccess, &LoadingPanel::OnActiveTableFound);
  Listen(app->OnActiveTableRetrieveError, [this] { HideInfo(); });
  Listen(app->OnInMaintainanceMode, [] {});
  // A join that failed leaves nothing to wait for.
  Listen(app->OnJoinPublicTableError, [this] { HideInfo(); });
}

// Only makes the text and its background visible; the words passed leave the label as it is.
void LoadingPanel::setInfo(const std::string& /*info*/) {
  Switch(goTextInfo, true);
  Switch(goTextBg, true);
}

void LoadingPanel::HideInfo() {
  Switch(goTextInfo, false);
  Switch(goTextBg, false);
}

void LoadingPanel::SwitchAll(bool on) {
  Switch(goTextInfo, on);
  Switch(goTextBg, on);
  Switch(goChipsBg, on);
  Switch(goRotatingChips, on);
}

void LoadingPanel::OnClickJoinPublicTable() {
  if (hub::Hub().IsLoggedIn()) joinPublicTable("");
}

void LoadingPanel::joinPublicTable(const std::string& tableId) {
  hub::Hub().joinTable(tableId);
  setInfo("");
}

// Opens for a logged-in player who is not a guest, and only once the hub holds at least one level
// to list.
void LoadingPanel::OnPrivateTableBtnClick() {
  const hub::MainApp& app = hub::Hub();
  if (!app.IsLoggedIn() || app.isGuestLoggedIn()) return;
  const auto& levels = TableHub().getLevels();
  if (levels && !levels->empty() && mainApplication) mainApplication->showCreatePvtTable();
}

// Hides the notice and the chips behind the question; either answer brings them back through
// enableAll.
void LoadingPanel::ShowRejoinTableDialog(const std::string& /*tableId*/) {
  disableAll();
  if (mainApplication) mainApplication->showRejoinTableDialog();
}

void LoadingPanel::OnRejoinYesBtnClick() {
  enableAll();
  setInfo("");
  if (jidForRejoin) hub::Hub().RejoinTable(*jidForRejoin, true);
  if (mainApplication) mainApplication->hideRejoinTableDialog();
}

// The refusal is sent even when no table was stored, with an empty Jid in its place.
void LoadingPanel::OnRejoinNoBtnClick() {
  enableAll();
  hub::Hub().RejoinTable(jidForRejoin.value_or(records::Jid()), false);
  if (!mainApplication) return;
  mainApplication->hideRejoinTableDialog();
  mainApplication->showMainPanel();
}

void LoadingPanel::onClickSettingsBtn() {
  if (shell::MainApplication::mApp) shell::MainApplication::mApp->showSettigsPanel();
}

void LoadingPanel::ShowDialog(const std::string& message) {
  if (mainApplication) mainApplication->showMsgDialog(message);
}

void LoadingPanel::HideDialog() {
  if (mainApplication) mainApplication->hideMsgDialog();
}

bool LoadingPanel::IsOffline() const { return !hub::Hub().IsLoggedIn(); }

// An open connection does not end the wait: GetActiveTables keeps the notice up until
// OnActiveTableFound or the retrieve error hides it.
void LoadingPanel::OnJabberStateChange(xmpp::XmppState state) {
  using enum xmpp::XmppState;
  switch (state) {
    case STATE_NONE:
    case STATE_CLOSED:
      return HideInfo();
    case STATE_START:
    case STATE_OPENING:
      return setInfo("");
    case STATE_OPEN:
      return GetActiveTables();
  }
}

void LoadingPanel::OnActiveTableFound(const std::optional<records::Jid>& table) {
  HideInfo();
  if (!table) {
    if (mainApplication) mainApplication->showMainPanel();
    return;
  }
  // Kept for the yes and no handlers, which take the table from here.
  jidForRejoin = table;
  hub::Hub().RejoinTable(*table, true);
}

void LoadingPanel::OnShowGameTable() {
  HideDialog();
  state::Util::ShowSceneLoadingDialog();
  // The main application is a component of this node, so the node must survive the change to the
  // table's scene.
  if (engine::Node* controller = engine::FindByTag(Const::TAG_GAME_CONTROLLER)) {
    engine::KeepAcrossScenes(*controller);
  }
  if (!mainApplication) return;
  // Nor does the lobby come back with the stakes still over it.
  mainApplication->hideCreatePvtTable();
  mainApplication->hideLoadingPanel();
}

}  // namespace cardtable
