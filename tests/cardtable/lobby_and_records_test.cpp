/*
 * Checks the lobby panel's answers to hub events, its list of private table stakes, what it covers
 * when drawn, and the text form of the stored picture records. The lobby tests open the scene
 * through TableTest, raise an event or tap a button, and then read the panels, running frames
 * first where the change needs time. Events come straight from the test through the hubs, so no
 * server answer has to arrive for them. The record tests need no scene and call the reading,
 * writing and address functions directly.
 */
#include <gmock/gmock.h>

#include "cardtable/invite/friend_pictures.h"
#include "cardtable/loading_panel.h"
#include "cardtable/table_test.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "platform/server_settings.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/main_application.h"
#include "state/util/util.h"

namespace cardtable {
namespace {

// Each test starts with the scene open and the lobby active, after one frame in which its
// components can start.
class Lobby : public TableTest {
 protected:
  void SetUp() override {
    OpenScene();
    Named("LobbyPanel").SetActive(true);
    game.Frame();
  }

  LoadingPanel& Panel() const { return Named("LobbyPanel").Get<LoadingPanel>(); }
  // An empty part counts as not shown, so a check never follows a null handle.
  bool Shown(const LoadingPanel::Part& part) const { return part && part->Active(); }
};

TEST_F(Lobby, APlayerAtNoTableGoesToTheMainPanelAndAFailedJoinStopsTheWait) {
  LoadingPanel& lobby = Panel();
  // Hidden beforehand, so that finding it active below can only be the event's doing.
  lobby.mainApplication->mainPanel->SetActive(false);
  hub::Hub().OnActiveTableRetrieveSuccess.Raise(std::nullopt);
  EXPECT_TRUE(lobby.mainApplication->mainPanel->Active());
  EXPECT_FALSE(Shown(lobby.goTextInfo));

  lobby.OnClickJoinPublicTable();
  EXPECT_TRUE(Shown(lobby.goTextInfo));
  hub::Hub().OnJoinPublicTableError.Raise();
  EXPECT_FALSE(Shown(lobby.goTextInfo));

  // With a table in the answer, its address is kept for rejoining; the empty answer above led to
  // the main panel instead.
  hub::Hub().OnActiveTableRetrieveSuccess.Raise(records::Jid("t9@tables.game.example"));
  EXPECT_EQ(lobby.jidForRejoin, records::Jid("t9@tables.game.example"));
}

TEST_F(Lobby, ATableShownFromTheLobbyTakesItsLoadingOverlayAway) {
  game.RunFor(1s);
  OpenTable(5, 3);
  EXPECT_FALSE(Named("LobbyPanel").Active());
  game.RunFor(1s);
  Dialogs().closeTableInfoDialog();
  EXPECT_EQ(engine::FindByName("SceneLoadingPrefab"), nullptr);
  EXPECT_TRUE(game.CanTap("Invite"));

  // Nor does an overlay put up for the table stay over the game once the table is left.
  state::Util::ShowSceneLoadingDialog();
  engine::Scenes().Load(shell::StringLiterals::MENU_SCENE);
  game.RunFor(0.2s);
  EXPECT_EQ(engine::FindByName("SceneLoadingPrefab"), nullptr);
}

TEST_F(Lobby, APrivateTableShowsTheLevelsOnceTheyHaveComeAndClosesAgain) {
  game.Tap("Private table");
  game.RunFor(0.5s);
  // The levels have not come yet, so the tap opens nothing.
  EXPECT_FALSE(game.Shows("Highest bet"));
  // The second level leaves out its blinds and pot limit and has a word for its highest bet.
  // Missing values show as "-", numbers get thousands separators (10000 becomes 10,000), and
  // "lots" passes through as it is. Its usercanjoin of "false" is what lights the row's Locked
  // child.
  TableHub().OnGetVonskGameLevelsListSuccess(
      {{.m_bootVal = "100", .m_numBlinds = "4", .m_maxBet = "10000", .m_potlimit = "100000"},
       {.m_bootVal = "5000", .m_maxBet = "lots", .usercanjoin = "false"}});
  // The two rounds differ only in how the stakes are closed, first by the button and then by the
  // back key. Opening them again in the second round also shows that the levels are still there.
  for (const bool by_key : {false, true}) {
    game.Tap("Private table");
    game.RunFor(0.5s);
    EXPECT_TRUE(game.Shows("Highest bet"));
    EXPECT_EQ(game.TextOf("TableLevel"), "100|4|10,000|100,000|5,000|-|lots|-");
    const engine::Node& rows = Named("Levels");
    EXPECT_FALSE(rows.Child(0).Child("Locked").Active());
    EXPECT_TRUE(rows.Child(1).Child("Locked").Active());
    if (by_key) {
      game.Back();
      game.Frame();
    } else {
      game.Tap("Close");
    }
    game.RunFor(0.3s);
    EXPECT_FALSE(game.Shows("Highest bet")) << by_key;
    EXPECT_TRUE(game.CanTap("Play now")) << by_key;  // Still in the lobby.
  }
  // A table that comes while the stakes are up takes them away, and the lobby is bare after it.
  game.Tap("Private table");
  game.RunFor(0.5s);
  OpenTable(5, 3);
  game.RunFor(0.5s);
  TableHub().hideVonskGameTable("");
  game.RunFor(0.5s);
  EXPECT_TRUE(game.CanTap("Play now"));
  EXPECT_FALSE(game.Shows("Highest bet"));
  // No table was asked for.
  for (const std::string& request : game.server().TableRequests()) {
    EXPECT_EQ(request.find("zarbo:iq:createtable"), std::string::npos) << request;
  }
}

// The lobby drawn, to see what shows through it.
class DrawnLobby : public TableTest {
 protected:
  DrawnLobby() : TableTest({.network = support::Network::kSocial, .draw = true}) {}

  // The band above the lobby's pane, where a dialog's title would stand.
  std::vector<render::Pixel> TopBand() {
    game.RunFor(0.5s);
    auto& renderer = base::Use<render::Renderer>();
    renderer.Draw(engine::Stage::Current());
    const render::Image picture = renderer.Screenshot();
    constexpr int kBand = 120;
    // Pixels lie row after row from the top, so the first 120 * width of them are the top 120
    // rows. The picture must be at least that high.
    return {picture.pixels.begin(), picture.pixels.begin() + kBand * picture.width};
  }
};

TEST_F(DrawnLobby, HidesWhatLiesBeneathIt) {
  OpenScene();
  OpenTable(5, 3);
  Dialogs().closeTableInfoDialog();
  TableHub().hideVonskGameTable("");
  game.RunFor(0.5s);
  ASSERT_TRUE(Named("LobbyPanel").Active());
  // The band is taken with the dialog off and again with it on beneath the lobby. Equal pixels
  // mean that nothing of it shows through.
  const auto alone = TopBand();
  Dialogs().goTableInfoDialog->SetActive(true);
  EXPECT_TRUE(alone == TopBand());
}

TEST(PictureRecords, ReadBackWhatTheyWroteAndNothingElse) {
  // Quotes and a backslash in both texts make the round trip depend on escaping and unescaping.
  const PictureRecord record{"id \"1\"", "http://pictures.example/a\"b.png?c=\\d", base::Now()};
  const std::string text = WritePictureRecord(record);
  // Five lines have four breaks: the opening brace, three fields and the closing brace, which ends
  // without one.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
  const auto read = ReadPictureRecord(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->fbid, record.fbid);
  EXPECT_EQ(read->hash, record.hash);
  // The written time need not keep fractions of a second, so the comparison allows one second.
  EXPECT_LE(std::chrono::abs(read->time - record.time), std::chrono::seconds(1));
  // In turn: nothing, a cut-off object, a missing time, a time that is no date, numbers where
  // strings belong, and an array. Each must give an empty result.
  for (const char* broken : {"", "{", "{\n\"fbid\" : \"1\",\n\"hash\" : \"h\"\n}",
                             "{\n\"fbid\" : \"1\",\n\"hash\" : \"h\",\n\"time\" : \"soon\"\n}",
                             "{\n\"fbid\" : 1,\n\"hash\" : 2,\n\"time\" : 3\n}", "[1, 2, 3]"}) {
    EXPECT_FALSE(ReadPictureRecord(broken)) << broken;
  }
}

TEST(PictureRecords, AskForTheFriendUnderAnEncodedName) {
  platform::ServerSettings settings{.picture_url = "http://pictures.example/"};
  const base::Provided<platform::ServerSettings> provided(settings);
  // The slash becomes %2F and the space %20, so the id stays a single path segment and cannot
  // climb out of v2.1.
  EXPECT_EQ(LowResPictureRequest("../x y"),
            "http://pictures.example/v2.1/..%2Fx%20y/picture?width=50&height=50&redirect=false");
}

}  // namespace
}  // namespace cardtable
