// How the replies to the game's requests are read: what every request shares, and the small
// records.
#include "session/session_test.h"
#include "support/log_watch.h"

namespace session {
namespace {

using namespace records;

using Replies = OpenSessionTest;

TEST_F(Replies, ARefusedRequestSendsNothingAndUsesNoId) {
  // Listens to one error event, makes the call and returns the text heard. The listener has to
  // exist before the call, because a refusal is raised by the client itself and no reply will
  // follow to wait for.
  const auto refusal = [&](VonskGameJabber::ErrorEvent& event, auto send) {
    Heard heard(event);
    send();
    return heard.Next();
  };
  auto& j = jabber;
  EXPECT_EQ(refusal(j.OnAddToFavouriteJabberError, [&] { j.AddPuzzleToFavourite(""); }),
            "Puzzle Id cannot be empty.");
  // With both ids empty, the puzzle id is the one reported.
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

  // Ids are numbered from 0 for each kind of request. Had the refused call with an empty id used a
  // number, this one would be AddToFavourite1, and had any refused call been sent, its stanza
  // would be read here first.
  jabber.AddPuzzleToFavourite("42");
  EXPECT_EQ(support::XmppPeer::AttrOf(peer.ReadStanza(), "id"), "AddToFavourite0");
}

TEST_F(Replies, AnotherPlayerCannotAnswerARequest) {
  jabber.SavePuzzle({});
  Heard saved(jabber.OnSavePuzzleJabberSuccess);
  const std::string request = peer.ReadStanza();
  // The forgery has the right id and namespace and arrives before the real answer, so its sender
  // is all that tells it apart. If it were accepted, 666 would be heard first and the request
  // would already be closed when 42 came.
  peer.Write(
      "<iq type='result' id='SavePuzzle0' from='eve@game.example/x'><query "
      "xmlns='tazu:iq:savepuzzle'><puzzle_id>666</puzzle_id></query></iq>");
  peer.Reply(request, "<query xmlns='tazu:iq:savepuzzle'><puzzle_id>42</puzzle_id></query>");
  EXPECT_EQ(saved.Next(), "42");
}

TEST_F(Replies, SmallRecordsAreReadFieldByField) {
  jabber.GetMyLevelsCount();
  // The elements are sent in another order than the record's fields, so 1, 2, 3 come out right
  // only if each one is found by its name.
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
  // World and level stand beside the rewards element, while lives, gems and hints are read from
  // inside it. The record puts the rewards first.
  EXPECT_THAT(Answered(jabber.OnGetRewardSuccess, "getreward",
                       "<world>1</world><level>7</level><rewards><lives>2</lives><gems>3</"
                       "gems><hints>4</hints></rewards>"),
              FieldsAre(2, 3, 4, 1, 7));
  jabber.GetNewAssetBundles();
  // The record holds the address before the hash, the reverse of the reply.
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
  // The spaces around the word and its capitals are both ignored.
  EXPECT_TRUE(Answered(jabber.OnUpdatePuzzleCountJabberSuccess, "updatelevelplaycount",
                       "<is_success> TRUE </is_success>"));
  // "False" is read as false, but the unrecognised "no" is read as true, so the answer is not
  // matched against a word for yes.
  for (const std::string word : {"False", "no"}) {
    jabber.SendMigrationResponse({.GuestId = "guest"});
    EXPECT_EQ(
        Answered(jabber.OnMigrationResponseSuccess, "migrate", "<response>" + word + "</response>"),
        word == "no");
  }
}

TEST_F(Replies, GameSettingsAreReadByNameAndForgiveJunk) {
  using enum StoreOptions;
  std::string reply;
  // Appends one element to the reply. The text goes in unescaped, so it must not contain markup
  // characters.
  const auto add = [&](const std::string& name, const std::string& text) {
    reply += '<' + name + '>' + text + "</" + name + '>';
  };
  // Each text setting has its own name as its value, so a setting stored in the wrong field shows
  // up by name in the comparison below.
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
  // This element repeats, once for each app. The empty one is left out and the others are put in
  // lower case, which gives "whatsapp,gmail".
  for (const char* app : {"", "WhatsApp", "Gmail"}) add("sharevia", app);
  // A flag needs the word and not a number: "1" leaves IsPaidUser false, while "TRUE" sets the
  // flags above.
  add("is_paid_user", "1");
  add("challenge_cost", "10");
  add("refill_time_minutes", "20");
  add("fb_login_gems", "7");
  // A count that is present but unreadable falls back to 15. Left out altogether it is 0, as the
  // empty reply at the end shows.
  add("world_unlock_gems_count", "many");
  // Spaces, capitals and the empty piece between two commas do no harm, so Lives and Hints are
  // kept. "Toys" and "0" are logged and skipped, and 9 is not kept either. A number is not taken
  // for a tab here, although a puzzle type may be given as one.
  add("store_tabs", " lives , HINTS,,Toys,0,9");

  // The watch has to be in place before the reply is read, because the log lines checked at the
  // end are written during that reading.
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
  // ToString leaves out these three texts and the store tabs, so they are checked one by one.
  EXPECT_EQ(stuff.TnCURL, "tnc_url");
  EXPECT_EQ(stuff.KettoVideoRewardUnitId, "kettoAdUnitId");
  EXPECT_EQ(stuff.LocalNotificationTitle, "local_notification_title");
  EXPECT_THAT(stuff.StoreTabs, ElementsAre(Lives, Hints));
  EXPECT_TRUE(log.Saw("exception: \"Toys\""));
  EXPECT_TRUE(log.Saw("exception: \"0\""));

  jabber.GetGameStuff();
  EXPECT_EQ(Answered(jabber.OnGameStuffSuccess, "gamestuff", "").WorldUnlockIosGems, 0);
}

}  // namespace
}  // namespace session
