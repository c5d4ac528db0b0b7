// How the replies about players, their goals and their alerts are read.
#include <climits>

#include "base/unicode.h"
#include "session/session_test.h"

namespace session {
namespace {

using namespace records;

using Replies = OpenSessionTest;

TEST_F(Replies, PlayersComeWithTheirCountersPicturesAndPlaces) {
  jabber.GetCurrentUserInfo("bob");
  // The seven counters get the values 1 to 7 in turn, so two that were read into each other's
  // fields would show up in the comparison below.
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
  // The reply puts the url before the title, and joining the two as "tu" checks both fields at
  // once. If the list were empty, at(0) would throw instead of reading past its end.
  EXPECT_EQ(bob.UnlockedAchievements.at(0)->Title + bob.UnlockedAchievements.at(0)->ImageUrl, "tu");

  jabber.getLeaderBoard();
  // The rank is an attribute while the rest are child elements, and world, level, money and rank
  // all stay text. The picture address is escaped only where it has to be: é becomes %C3%A9 and
  // the bare space %20, while the %20 already there is not escaped again and the query after the
  // question mark survives.
  EXPECT_THAT(
      Answered(
          jabber.OnGetLeaderBoardSuccess, "leaderboard",
          "<leader "
          "rank='3'><user>bob@x</user><name>Bob</name><gender>m</gender><hash>h</hash><money>9</"
          "money><world>1</world><level>2</level><vcard>http://x/é b%20.png?s=1</vcard></leader>"),
      ElementsAre(FieldsAre("Bob", "bob@x", "h", "m", "1", "2", "9", "3",
                            "http://x/%C3%A9%20b%20.png?s=1")));

  jabber.GetPlayerProgressForLevelScreen();
  // Matches a marker by its level alone, for the entries whose other fields are left out.
  const auto at_level = [](int level) {
    return Pointee(Field(&LevelScreenPlayerProgress::Level, level));
  };
  // Levels arrive counted from 0 and are stored counted from 1, so 0 becomes 1 while the world
  // stays 2. A marker with no level gets 0, and 2147483647 stays at INT_MAX because adding one
  // would overflow an int.
  EXPECT_THAT(Answered(jabber.OnPlayerProgressForLevelScreenSuccess, "getplayerprogresslevelscreen",
                       "<player_progress><name>Bob</name><image_url>u</image_url><level>0</"
                       "level><world>2</world><fb_id>f</fb_id><guest_id>g</"
                       "guest_id><guest_money>5</guest_money></player_progress><player_progress/"
                       "><player_progress><level>2147483647</level></player_progress>"),
              ElementsAre(Pointee(FieldsAre("Bob", "u", 1, 2, nullptr, "f", "g", "5")), at_level(0),
                          at_level(INT_MAX)));
}

TEST_F(Replies, OnlyAchievementsCarryThePlatformsFields) {
  // The same body is sent as an achievement and as a daily challenge, so any difference between
  // the two records comes from the kind of goal and not from the data.
  const std::string goal =
      "<name>n</name><description>d</description><gems>5</gems><url>u</url><current_value>2</"
      "current_value><max_value>3</max_value><is_claimed/><googleAchievementId>g</"
      "googleAchievementId><isGoogleNotified>TRUE</isGoogleNotified>";
  // In the record the maximum, 3, stands before the current value, 2, the reverse of their order
  // in the reply. The empty is_claimed reads as true. Only the platform's id and the notified flag
  // vary between the two calls.
  const auto read = [](const char* platform_id, bool notified) {
    return ElementsAre(Pointee(
        FieldsAre(0, "", "n", "d", "u", 5, false, 3, 2, true, _, platform_id, notified, _)));
  };
  jabber.GetAchievementList();
  EXPECT_THAT(Answered(jabber.OnAchievementListSuccess, "getachievements",
                       "<achievement>" + goal + "</achievement>"),
              read("g", true));
  jabber.GetDailyChallenges();
  // Both platform elements are present in this reply too, yet the id stays empty and the flag
  // false: a daily challenge ignores them.
  EXPECT_THAT(Answered(jabber.OnDailyChallengesSuccess, "getdailychallenges",
                       "<daily_challenge>" + goal + "</daily_challenge>"),
              read("", false));
  jabber.ClaimAchievement({.Title = "n"});
  // The request was for "n" and the reply says "m", which shows that the event reports the name in
  // the reply.
  EXPECT_EQ(Answered(jabber.OnClaimAchievementSuccess, "claimachievement", "<name>m</name>"), "m");
}

TEST_F(Replies, AListedAlertOfNoKnownTypeIsGeneral) {
  jabber.GetAlerts();
  // Type and result are matched without regard to case, so "claimlife" and "lose" are recognised.
  // The second alert has no type at all and still comes through, as General, instead of being
  // dropped.
  EXPECT_THAT(Answered(jabber.OnGetAlertSuccess, "getalerts",
                       "<alert><alert_type>claimlife</alert_type><result_type>lose</"
                       "result_type><alert_id>1</alert_id><friend_id>bob</friend_id><message>m</"
                       "message><claim_counter>2</claim_counter></alert><alert/>"),
              ElementsAre(Pointee(FieldsAre(AlertType::ClaimLife, "1", "bob", "m", "",
                                            ChallengeResultType::LOSE, 2)),
                          Pointee(Field(&Alert::Type, AlertType::General))));
}

// Another player's name can neither steer the text it is put in nor fill the game's memory: it is
// kept as far as a screen could show it, without its direction controls.
TEST_F(Replies, ANameComesWithoutWhatSteersTextAndNoLongerThanAScreenShows) {
  std::string marks;
  // Each turn adds two combining marks, so 2000 of them pile up on the last letter of "Friend".
  // They add bytes to the name but hardly any width.
  for (int i = 0; i < 1000; ++i) marks += "\u0301\u0316";
  std::string leaders;
  // The three names try a direction override, sheer length, and marks stacked on a single letter.
  for (const std::string& name :
       {std::string("\u202Emoc.elpmaxe\u202C evil"), std::string(100'000, 'x'), "Friend" + marks}) {
    leaders += "<leader rank='1'><name>" + name + "</name></leader>";
  }
  jabber.getLeaderBoard();
  const auto rows = Answered(jabber.OnGetLeaderBoardSuccess, "leaderboard", leaders);
  // The rows are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(rows.size(), 3u);
  // The override U+202E and its closing U+202C are gone, and the letters keep the order in which
  // they were sent.
  EXPECT_EQ(rows[0].Name, "moc.elpmaxe evil");
  // The name is cut at the limit, not refused, so the player still has a row.
  EXPECT_EQ(rows[1].Name, std::string(base::kLongestReceivedName, 'x'));
  // Eight of the 2000 marks are kept. Ordinary accents survive, but a tall stack does not.
  EXPECT_EQ(rows[2].Name, "Friend\u0301\u0316\u0301\u0316\u0301\u0316\u0301\u0316");

  // So are the names of the players whose markers stand on the levels.
  jabber.GetPlayerProgressForLevelScreen();
  // The isolate U+2067 is removed just as the override is, so the filter covers more than one
  // family of direction controls.
  const auto markers =
      Answered(jabber.OnPlayerProgressForLevelScreenSuccess, "getplayerprogresslevelscreen",
               "<player_progress><name>\u2067Bo\u202E</name></player_progress>");
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0]->Name, "Bo");
}

}  // namespace
}  // namespace session
