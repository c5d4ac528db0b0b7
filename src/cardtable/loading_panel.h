// The card-table lobby's waiting panel: a line of text and a spinning stack of chips while the
// session connects or a table is joined. It sends a player who still sits at a table straight back
// to it, and carries the handlers of the lobby's buttons.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "records/jid.h"

namespace shell {
class MainApplication;
}
namespace xmpp {
enum class XmppState;
}

namespace cardtable {

class LoadingPanel : public engine::Component {
 public:
  // Of the panel's object, which the table shows once it has been left.
  static constexpr char kName[] = "LobbyPanel";

  using Part = engine::Handle<engine::Node>;

  Part goTextInfo, goTextBg, goChipsBg, goRotatingChips;
  engine::Handle<shell::MainApplication> mainApplication;
  std::optional<records::Jid> jidForRejoin;

  void setInfo(const std::string& info);
  void HideInfo();
  void enableAll() { SwitchAll(true); }
  void disableAll() { SwitchAll(false); }

  void OnClickJoinPublicTable();
  void joinPublicTable(const std::string& tableId);
  void OnPrivateTableBtnClick();
  void ShowRejoinTableDialog(const std::string& tableId);
  void OnRejoinYesBtnClick();
  void OnRejoinNoBtnClick();
  void onClickSettingsBtn();
  void ShowDialog(const std::string& message);
  void HideDialog();
  bool IsOffline() const;
  // Nothing to show for these in the lobby.
  void showOfflineError() {}
  void showErrorCreationTableOnGuest() {}
  void Rate() {}
  void GetChips() {}
  void LeaderBoard() {}

 private:
  void OnCreate() override;
  void OnEnable() override;

  void SwitchAll(bool on);
  void OnJabberStateChange(xmpp::XmppState state);
  void GetActiveTables() { setInfo(""); }
  void OnActiveTableFound(const std::optional<records::Jid>& table);
  void OnShowGameTable();
};

}  // namespace cardtable
