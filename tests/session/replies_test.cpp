// How the replies to the game's requests are read.
#include <climits>

#include "records/friend.h"
#include "session/session_test.h"
#include "state/friend_store.h"
#include "support/log_watch.h"

namespace session {
namespace {

using namespace records;
using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::Pointee;

using Replies = OpenSessionTest;

TEST_F(Replies, ARefusedRequestSendsNothingAndUsesNoId) {
  const auto refusal = [&](VonskGameJabber::ErrorEvent& event, auto send) {
    Heard heard(event);
    send();
    return heard.Next();
  };
  auto& j = jabber;
  EXPECT_EQ(refusal(j.OnAddToFavouriteJabberError, [&] { j.AddPuzzleToFavourite(""); }),
            "Puzzle Id cannot be empty.");
  EXPECT_EQ(refusal(j.OnSendChallengeError, [&] { j.SendChallenge("", "", 0); }),
            "Puzzle Id cannot be empty.");
  EXPECT_EQ(refusal(j.OnAcceptChallengeError, [&] { j.NotifyChallengeAccepted("", "42"); }),
            "User Id cannot be empty.");
  EXPECT_EQ(refusal(j.OnUpdateCurrentUserError, [&] { j.UpdateCurrentUserInfo(""); }),
            "Argument cannot be null or empty.");
  EXPECT_EQ(refusal(j.OnMigrationResponseError, [&] { j.SendMigrationResponse({}); }),
            "GuestId cannot be empty.");
  EXPECT_EQ(refusal(j.OnAskLifeError, [&] { j.AskLife(""); }), "Friend Id cannot be empty.");
  EXPECT_EQ(refusal(j.OnGiveLifeError, [&] { j.GiveLife("", true); }), "Friend id cannot be null");
  EXPECT_EQ(refusal(j.OnRedeemLifeError, [&] { j.RedeemLife({}); }),
            "User or Friend id cannot be null");

  jabber.AddPuzzleToFavourite("42");
  EXPECT_EQ(support::XmppPeer::AttrOf(peer.ReadStanza(), "id"), "AddToFavourite0");
}

TEST_F(Replies, AnotherPlayerCannotAnswerARequest) {
  jabber.SavePuzzle({});
  Heard saved(jabber.OnSavePuzzleJabberSuccess);
  const std::string request = peer.ReadStanza();
  peer.Write(
      "<iq type='result' id='SavePuzzle0' from='eve@game.example/x'><query "
      "xmlns='tazu:iq:savepuzzle'><puzzle_id>666</puzzle_id></query></iq>");
  peer.Reply(request, "<query xmlns='tazu:iq:savepuzzle'><puzzle_id>42</puzzle_id></query>");
  EXPECT_EQ(saved.Next(), "42");
}

TEST_F(Replies, ALevelListAlwaysFindsTheTabThatAskedForIt) {
  using enum PuzzleType;
  jabber.GetPuzzles({.Type = "FAVOURITE"});
  EXPECT_THAT(Answered(jabber.OnGetPuzzleSuccess, "getpuzzles",
                       "<puzzle><puzzle_id>7</puzzle_id><grid>G</grid><solution>S</"
                       "solution><world>1</world><level> 8 "
                       "</level><rating>3</rating><creator>bob</creator><isFavourite/></"
                       "puzzle><puzzle><world>x</world><isFavourite>2</isFavourite></puzzle>"),
              ElementsAre(Pointee(FieldsAre(FAVOURITE, "7", "bob", 3, 0, "G", "S", 1, 8, true, "")),
                          Pointee(FieldsAre(FAVOURITE, "", "", 0, 0, "", "", 0, 0, false, ""))));

  jabber.GetPuzzles({.Type = "3"});
  EXPECT_THAT(Answered(jabber.OnGetPuzzlesError, "getpuzzles", ""),
              FieldsAre("0 Puzzles", BYFRIENDS));

  Heard failed(jabber.OnGetPuzzlesError);
  jabber.GetPuzzles({});
  peer.Reply(peer.ReadStanza(), "<query xmlns='tazu:iq:getpuzzles'><ptype>CREATED</ptype></query>",
             "error");
  EXPECT_THAT(failed.Next(), FieldsAre(_, CREATED));

  jabber.GetEditorsPuzzles({.Type = "EDITORSCHOICE"});
  EXPECT_THAT(Answered(jabber.OnGetEditorsPuzzleSuccess, "geteditorspuzzles",
                       "<puzzlesHash>h</puzzlesHash><puzzle/><Puzzles><puzzle/></Puzzles>"),
              FieldsAre(ElementsAre(Pointee(Field(&PuzzleInfo::Type, EDITORSCHOICE))), "h"));
}

TEST_F(Replies, EntriesThatWouldDestroyALevelAreLeftOut) {
  jabber.SyncCreatedPuzzles({});
  EXPECT_THAT(Answered(jabber.OnSyncCreatedLevelSuccess, "createlevelssync",
                       "<puzzles><puzzle><local_id>a</local_id></puzzle><puzzle><local_id>b</"
                       "local_id><puzzle_id/></puzzle><puzzle><local_id>c</local_id><puzzle_id>9</"
                       "puzzle_id><question>G</question><solution>S</solution><world>2</world></"
                       "puzzle></puzzles>"),
              ElementsAre(Pointee(FieldsAre(_, "9", _, _, _, "G", "S", 2, _, _, "c"))));

  jabber.GetCurrentLevelSet();
  EXPECT_THAT(Answered(jabber.OnGetCurrentLevelSetSuccess, "getcurrentlevelset",
                       "<puzzles><world>0</world><level>0</level></puzzles><puzzles><grid>G</"
                       "grid><world>x</world><level>0</level></puzzles><puzzles><grid>G</"
                       "grid><world>0</world><level/></puzzles><puzzles><grid>G</grid><solution>S</"
                       "solution><world>2</world><level>49</level></puzzles>"),
              ElementsAre(FieldsAre("G", "S", 2, 49)));
}

TEST_F(Replies, SmallRecordsAreReadFieldByField) {
  jabber.GetMyLevelsCount();
  EXPECT_THAT(Answered(jabber.OnGetMyLevelsCountSuccess, "getmylevelscount",
                       "<friends_count>3</friends_count><created_count>1</"
                       "created_count><favourite_count>2</favourite_count>"),
              FieldsAre(1, 2, 3));
  jabber.GetChallengeLogCount();
  EXPECT_THAT(Answered(jabber.OnGetChallengeLogCountSuccess, "getchallengelogcount",
                       "<received_count>1</received_count><sent_count>2</sent_count><won_count>3</"
                       "won_count><lost_count>4</lost_count>"),
              FieldsAre(1, 2, 3, 4));
  jabber.GetReward(1, 7);
  EXPECT_THAT(Answered(jabber.OnGetRewardSuccess, "getreward",
                       "<world>1</world><level>7</level><rewards><lives>2</lives><gems>3</"
                       "gems><hints>4</hints></rewards>"),
              FieldsAre(2, 3, 4, 1, 7));
  jabber.GetNewAssetBundles();
  EXPECT_THAT(Answered(jabber.OnGetAssetBundlesSuccess, "getnewassetbundles",
                       "<cost><bundle_name>n</bundle_name><bundle_hash>h</"
                       "bundle_hash><bundle_url>u</bundle_url><bundle_type>t</bundle_type></cost>"),
              ElementsAre(FieldsAre("n", "u", "h", "t")));
  jabber.SendInvitedFriend({"bob"});
  EXPECT_THAT(Answered(jabber.OnInvitedFriendSuccess, "invitedfriend",
                       "<fb_id>A</fb_id><request_id>B</request_id>"),
              FieldsAre("A", "B"));
  jabber.GetCurrentLevelSetHash();
  EXPECT_EQ(
      Answered(jabber.OnGetCurrentLevelSetHashSuccess, "getcurrentlevelsethash", "<key>k</key>"),
      "k");
  jabber.UpdatePuzzlePlayCount("42");
  EXPECT_TRUE(Answered(jabber.OnUpdatePuzzleCountJabberSuccess, "updatelevelplaycount",
                       "<is_success> TRUE </is_success>"));
  for (const std::string word : {"False", "no"}) {
    jabber.SendMigrationResponse({.GuestId = "guest"});
    EXPECT_EQ(
        Answered(jabber.OnMigrationResponseSuccess, "migrate", "<response>" + word + "</response>"),
        word == "no");
  }
}

TEST_F(Replies, PlayersComeWithTheirCountersPicturesAndPlaces) {
  jabber.GetCurrentUserInfo("bob");
  const PlayerInfoData bob = Answered(
      jabber.OnGetCurrentUserSuccess, "getcurrentuserinfo",
      "<total_level_played>1</total_level_played><total_level_cleared>2</"
      "total_level_cleared><total_comm_level_played>3</"
      "total_comm_level_played><total_comm_level_cleared>4</"
      "total_comm_level_cleared><total_level_created>5</total_level_created><total_shared_level>6</"
      "total_shared_level><total_accepted_challenge>7</total_accepted_challenge><user_id>bob</"
      "user_id><achievements><achievement><url>u</url><title>t</title></achievement></"
      "achievements>");
  EXPECT_THAT((std::array{bob.TotalLevelPlayed, bob.TotalLevelCleared, bob.TotalCommLevelPlayed,
                          bob.TotalCommLevelCleared, bob.TotalLevelsCreated, bob.TotalLevelsShared,
                          bob.TotalChallengesAccepted}),
              ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(bob.UserId, "bob");
  EXPECT_EQ(bob.UnlockedAchievements.at(0)->Title + bob.UnlockedAchievements.at(0)->ImageUrl, "tu");

  jabber.getLeaderBoard();
  EXPECT_THAT(
      Answered(
          jabber.OnGetLeaderBoardSuccess, "leaderboard",
          "<leader "
          "rank='3'><user>bob@x</user><name>Bob</name><gender>m</gender><hash>h</hash><money>9</"
          "money><world>1</world><level>2</level><vcard>http://x/é b%20.png?s=1</vcard></leader>"),
      ElementsAre(FieldsAre("Bob", "bob@x", "h", "m", "1", "2", "9", "3",
                            "http://x/%C3%A9%20b%20.png?s=1")));

  jabber.GetPlayerProgressForLevelScreen();
  const auto at_level = [](int level) {
    return Pointee(Field(&LevelScreenPlayerProgress::Level, level));
  };
  EXPECT_THAT(Answered(jabber.OnPlayerProgressForLevelScreenSuccess, "getplayerprogresslevelscreen",
                       "<player_progress><name>Bob</name><image_url>u</image_url><level>0</"
                       "level><world>2</world><fb_id>f</fb_id><guest_id>g</"
                       "guest_id><guest_money>5</guest_money></player_progress><player_progress/"
                       "><player_progress><level>2147483647</level></player_progress>"),
              ElementsAre(Pointee(FieldsAre("Bob", "u", 1, 2, nullptr, "f", "g", "5")), at_level(0),
                          at_level(INT_MAX)));
}

TEST_F(Replies, AChallengeListHoldsOnlyChallengesWithAnOpponent) {
  jabber.GetChallengedPuzzles("RECEIVED");
  const auto [running, side] = Answered(
      jabber.OnGetChallengedPuzzleSuccess, "getchallenges",
      "<Puzzles><puzzle><friends/></puzzle><puzzle><puzzle_id>42</puzzle_id><grid>G</"
      "grid><solution>S</solution><world>1</world><level>2</level><rating>3</"
      "rating><isFavourite>1</isFavourite><friends><to_or_from><fbid>bob</fbid><status>Accepted</"
      "status><cost>10</cost><retry>5</retry><max_time>9</max_time><remaining_time>1.5</"
      "remaining_time></to_or_from><to_or_from><remaining_time>inf</remaining_time></to_or_from></"
      "friends></puzzle></Puzzles>");
  EXPECT_EQ(side, ChallengedPuzzleType::RECEIVED);
  ASSERT_EQ(running.size(), 1);
  EXPECT_EQ(running[0]->ChallengeType, side);
  EXPECT_THAT(static_cast<const PuzzleInfo&>(*running[0]),
              FieldsAre(_, "42", _, 3, _, "G", "S", 1, 2, true, _));
  EXPECT_THAT(running[0]->Challengers, ElementsAre(FieldsAre("bob", "Accepted", 10, 9, 1.5, 5),
                                                   FieldsAre("", "", 0, 86400000, 0, 0)));

  jabber.GetChallengeResult("LOSE");
  const auto [lost, result] = Answered(
      jabber.OnGetChallengeResultSuccess, "getchallengeresult",
      "<rtype>win</rtype><Puzzles><puzzle/><puzzle><ptype>SENT</ptype><friends><to_or_from/></"
      "friends></puzzle><puzzle><friends><to_or_from/></friends></puzzle></Puzzles>");
  EXPECT_EQ(result, ChallengeResultType::LOSE);
  ASSERT_EQ(lost.size(), 2);
  EXPECT_EQ(lost[0]->ResultType, result);
  EXPECT_EQ(lost[0]->ChallengeType, ChallengedPuzzleType::SENT);
  EXPECT_EQ(lost[1]->ChallengeType, ChallengedPuzzleType::RECEIVED);

  Heard failed(jabber.OnGetChallengeResultError);
  jabber.GetChallengeResult("");
  EXPECT_THAT(failed.Next(), FieldsAre("Result Type Empty", ""));
  jabber.GetChallengeResult("WIN");
  peer.Reply(peer.ReadStanza(), "", "error");
  EXPECT_THAT(failed.Next(), FieldsAre(_, "WIN"));
}

TEST_F(Replies, AGiveUpComesBackAsAGiveUp) {
  constexpr auto kGiveUp = CompletedChallenge::Type::GiveUp;
  jabber.NotifyChallengeAccepted("bob", "42");
  EXPECT_THAT(Answered(jabber.OnAcceptChallengeSuccess, "challengeaccepted",
                       "<challenger_id>Bob</challenger_id><puzzle_id>42</puzzle_id>"),
              FieldsAre("Bob", "42", 86400000));
  jabber.NotifyChallengeCompleted({"bob", "42", kGiveUp});
  EXPECT_THAT(Answered(jabber.OnChallengeCompletedNotifierSuccess, "challengeover",
                       "<puzzle_id>43</puzzle_id><status>Success</status>"),
              FieldsAre("bob", "43", kGiveUp));
  jabber.SyncGivenUpChallenges({});
  EXPECT_THAT(Answered(jabber.OnSyncGivenUpChallengesSuccess, "syncgivenupchallenges",
                       "<challenges><challenge><puzzle_id>42</puzzle_id><challenger_id>bob</"
                       "challenger_id></challenge></challenges>"),
              ElementsAre(FieldsAre("bob", "42", kGiveUp)));
}

TEST_F(Replies, ChallengedFriendsAreThoseThatTheStoreKnows) {
  state::FriendStore store;
  store.AddFriend(std::make_shared<Friend>(Gender::Male, "Bob", "bob", "bob@game.example"));
  store.AddFriend(std::make_shared<Friend>(Gender::Female, "Cy", "cy", ""));
  jabber.GetAlreadyChallengedFriends("42");
  const auto entries =
      Answered(jabber.OnChallengedFriendsSuccess, "getchallengedfriends",
               "<Friends><fbid>cy</fbid><status/></Friends><Friends/><Friends><fbid>eve</fbid></"
               "Friends><Friends><fbid>BOB</fbid><status>Accepted</status></Friends>");

  std::vector<std::tuple<std::string, std::string, bool>> found;
  for (const auto& person : requests::FindChallengedFriends(entries, store)) {
    found.emplace_back(person->FriendId(), person->Status(), person->IsGameFriend());
  }
  EXPECT_THAT(found, ElementsAre(FieldsAre("cy", "Not Accepted", false),
                                 FieldsAre("bob", "Accepted", true)));
}

TEST_F(Replies, OnlyAchievementsCarryThePlatformsFields) {
  const std::string goal =
      "<name>n</name><description>d</description><gems>5</gems><url>u</url><current_value>2</"
      "current_value><max_value>3</max_value><is_claimed/><googleAchievementId>g</"
      "googleAchievementId><isGoogleNotified>TRUE</isGoogleNotified>";
  const auto read = [](const char* platform_id, bool notified) {
    return ElementsAre(Pointee(
        FieldsAre(0, "", "n", "d", "u", 5, false, 3, 2, true, _, platform_id, notified, _)));
  };
  jabber.GetAchievementList();
  EXPECT_THAT(Answered(jabber.OnAchievementListSuccess, "getachievements",
                       "<achievement>" + goal + "</achievement>"),
              read("g", true));
  jabber.GetDailyChallenges();
  EXPECT_THAT(Answered(jabber.OnDailyChallengesSuccess, "getdailychallenges",
                       "<daily_challenge>" + goal + "</daily_challenge>"),
              read("", false));
  jabber.ClaimAchievement({.Title = "n"});
  EXPECT_EQ(Answered(jabber.OnClaimAchievementSuccess, "claimachievement", "<name>m</name>"), "m");
}

TEST_F(Replies, TheCatalogueListsTheRefillFirstAndKnowsTwoKindsOfHint) {
  using enum HintTypes;
  const auto offer = [](auto life, auto hint, int cost, int count) {
    return FieldsAre(life, hint, cost, count, _, _, _, _, _, _);
  };
  jabber.GetStoreInfo();
  auto store =
      Answered(jabber.OnStoreInfoSuccess, "getstoreinformation",
               "<storeList><lives><life><cost>50</cost><count>1</count></life></"
               "lives><refillLifeCost>30</refillLifeCost><hints><hint><cost>5</cost><count>2</"
               "count><type>SOLVE</type></hint><hint><type/></hint><hint/></hints></storeList>");
  EXPECT_THAT(store[StoreOptions::Lives], ElementsAre(offer(LifeType::RefillLife, _, 30, 0),
                                                      offer(LifeType::IncreaseMaxLife, _, 50, 1)));
  EXPECT_THAT(store[StoreOptions::Hints],
              ElementsAre(offer(_, ALLSTEPS, 5, 2), offer(_, FIRSTSTEP, 0, 0),
                          offer(_, HintTypes{}, 0, 0)));

  jabber.GetHintsList();
  EXPECT_THAT(Answered(jabber.OnHintsListSuccess, "gethintlist",
                       "<cost>5</cost><cost>5<amount>2</amount><htype>firststep</htype></cost>"),
              ElementsAre(FieldsAre(HintTypes{}, 5, 0, _), FieldsAre(ALLSTEPS, 0, 2, _)));

  jabber.BuyHint({});
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr(">0</htype>"));
  jabber.UseHint({.Type = FIRSTSTEP});
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr(">firststep</htype>"));
}

TEST_F(Replies, EachListOfTheLivesExchangeHasItsOwnShape) {
  jabber.GetAskForLifeFriends();
  EXPECT_THAT(
      Answered(jabber.OnGetAskForFriendsSuccess, "askforlifefriends",
               "<Friends><fbid>fb_1fb_2</fbid><remaining_time>1.5</remaining_time></Friends>"),
      ElementsAre(FieldsAre("12", 1.5, 0, false)));
  jabber.GetReceivedLivesFromFriends();
  EXPECT_THAT(Answered(jabber.OnGetReceivedLivesFromFriendsSuccess, "receivedlivesfromfriends",
                       "<Friend><fbid>fb_1</fbid><count>2</count></Friend>"),
              ElementsAre(FieldsAre("1", 0, 2, false)));
  jabber.GetRequestedLifeFriends();
  EXPECT_THAT(Answered(jabber.OnGetRequestedLifeFriendsSuccess, "requestedlifefriends",
                       "<Friends><fbid>fb_1</fbid></Friends><Friends><fbid>2</fbid></Friends>"),
              ElementsAre(FieldsAre("fb_1", 0)));

  jabber.GiveLife("bob", true);
  EXPECT_THAT(Answered(jabber.OnGiveLifeSuccess, "givelife",
                       "<friend_id>bob</friend_id><is_accepted>1</is_accepted>"),
              FieldsAre("bob", true));
  jabber.RedeemLife({.FriendId = "bob"});
  EXPECT_THAT(Answered(jabber.OnRedeemLifeSuccess, "redeemlife",
                       "<friend_id>bob</friend_id><count>1</count>"),
              FieldsAre("bob", 1));
}

TEST_F(Replies, GameSettingsAreReadByNameAndForgiveJunk) {
  using enum StoreOptions;
  std::string reply;
  const auto add = [&](const std::string& name, const std::string& text) {
    reply += '<' + name + '>' + text + "</" + name + '>';
  };
  for (const char* name :
       {"tutorial_url", "support_url", "invite_url", "faq_url", "legal_url", "tnc_url",
        "sharevia_home_subject", "sharevia_home_text", "sharevia_url_android",
        "new_world_popup_message", "new_world_popup_title", "game_update_url", "adUnitId",
        "kettoAdUnitId", "local_notification_title", "fb_post_image_url"}) {
    add(name, name);
  }
  for (const char* name : {"show_login_button", "is_new_world_available",
                           "show_create_level_button", "show_comm_levels_button", "return_life"}) {
    add(name, "TRUE");
  }
  for (const char* app : {"", "WhatsApp", "Gmail"}) add("sharevia", app);
  add("is_paid_user", "1");
  add("challenge_cost", "10");
  add("refill_time_minutes", "20");
  add("fb_login_gems", "7");
  add("world_unlock_gems_count", "many");
  add("store_tabs", " lives , HINTS,,Toys,0,9");

  const support::LogWatch log;
  jabber.GetGameStuff();
  const GameStuff stuff = Answered(jabber.OnGameStuffSuccess, "gamestuff", reply);
  EXPECT_EQ(stuff.ToString(),
            "[GameStuff: TutorialURL=tutorial_url, SupportURL=support_url, InviteURL=invite_url, "
            "FaqURL=faq_url, LegalURL=legal_url, ChallengeCost=10, AppsToShareWith=whatsapp,gmail, "
            "ShareSubject=sharevia_home_subject, ShareText=sharevia_home_text, "
            "ShareURL=sharevia_url_android, RefillTime=20, ShowLoginButton=true, FBLoginGems=7, "
            "WorldUnlockIosGems=15, IsPaidUser=false, IsNewWorldAvailable=true, "
            "NewWorldAvailableMessage=new_world_popup_message, "
            "NewWorldAvailableTitle=new_world_popup_title, GameUpdateUrl=game_update_url, "
            "ShowCreateLevelButton=true, ShowCommunityLevelButton=true, ReturnLifeOnWin=true, "
            "VideoRewardUnitId=adUnitId, GameIconUrlForFBPost=fb_post_image_url]");
  EXPECT_EQ(stuff.TnCURL, "tnc_url");
  EXPECT_EQ(stuff.KettoVideoRewardUnitId, "kettoAdUnitId");
  EXPECT_EQ(stuff.LocalNotificationTitle, "local_notification_title");
  EXPECT_THAT(stuff.StoreTabs, ElementsAre(Lives, Hints, Gems));
  EXPECT_TRUE(log.Saw("exception: \"Toys\""));

  jabber.GetGameStuff();
  EXPECT_EQ(Answered(jabber.OnGameStuffSuccess, "gamestuff", "").WorldUnlockIosGems, 0);
}

TEST_F(Replies, AListedAlertOfNoKnownTypeIsGeneral) {
  jabber.GetAlerts();
  EXPECT_THAT(Answered(jabber.OnGetAlertSuccess, "getalerts",
                       "<alert><alert_type>claimlife</alert_type><result_type>lose</"
                       "result_type><alert_id>1</alert_id><friend_id>bob</friend_id><message>m</"
                       "message><claim_counter>2</claim_counter></alert><alert/>"),
              ElementsAre(Pointee(FieldsAre(AlertType::ClaimLife, "1", "bob", "m", "",
                                            ChallengeResultType::LOSE, 2)),
                          Pointee(Field(&Alert::Type, AlertType::General))));
}

}  // namespace
}  // namespace session
