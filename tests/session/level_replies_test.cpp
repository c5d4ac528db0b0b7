// How the replies that carry levels are read.
#include "session/session_test.h"

namespace session {
namespace {

using namespace records;

using Replies = OpenSessionTest;

// Each request names a type or leaves it out, and the records and errors that come back must carry
// it, since several lists share the same events.
TEST_F(Replies, ALevelListAlwaysFindsTheTabThatAskedForIt) {
  using enum PuzzleType;
  jabber.GetPuzzles({.Type = "FAVOURITE"});
  // Numbers and flags are read leniently. The padded " 8 " becomes 8, the world "x" becomes 0, an
  // empty isFavourite means true and "2" means false. Neither puzzle names a type, so both take
  // FAVOURITE from the request.
  EXPECT_THAT(Answered(jabber.OnGetPuzzleSuccess, "getpuzzles",
                       "<puzzle><puzzle_id>7</puzzle_id><grid>G</grid><solution>S</"
                       "solution><world>1</world><level> 8 "
                       "</level><rating>3</rating><creator>bob</creator><isFavourite/></"
                       "puzzle><puzzle><world>x</world><isFavourite>2</isFavourite></puzzle>"),
              ElementsAre(Pointee(FieldsAre(FAVOURITE, "7", "bob", 3, 0, "G", "S", 1, 8, true, "")),
                          Pointee(FieldsAre(FAVOURITE, "", "", 0, 0, "", "", 0, 0, false, ""))));

  // A type may also come as a number: "3" is answered as BYFRIENDS. An empty list is reported
  // through the error event, not as a success with no puzzles.
  jabber.GetPuzzles({.Type = "3"});
  EXPECT_THAT(Answered(jabber.OnGetPuzzlesError, "getpuzzles", ""),
              FieldsAre("0 Puzzles", BYFRIENDS));

  // The request leaves its type unset and the refusal names one in ptype, which is what the error
  // carries.
  Heard failed(jabber.OnGetPuzzlesError);
  jabber.GetPuzzles({});
  peer.Reply(peer.ReadStanza(), "<query xmlns='tazu:iq:getpuzzles'><ptype>CREATED</ptype></query>",
             "error");
  EXPECT_THAT(failed.Next(), FieldsAre(_, CREATED));

  jabber.GetEditorsPuzzles({.Type = "EDITORSCHOICE"});
  // The reply holds one empty puzzle directly and one inside Puzzles, but a single record comes
  // out, so only one of the two places is read.
  EXPECT_THAT(Answered(jabber.OnGetEditorsPuzzleSuccess, "geteditorspuzzles",
                       "<puzzlesHash>h</puzzlesHash><puzzle/><Puzzles><puzzle/></Puzzles>"),
              FieldsAre(ElementsAre(Pointee(Field(&PuzzleInfo::Type, EDITORSCHOICE))), "h"));
}

TEST_F(Replies, EntriesThatWouldDestroyALevelAreLeftOut) {
  jabber.SyncCreatedPuzzles({});
  // Entry a has no puzzle_id and entry b an empty one, so both are dropped. Only c, with the id 9,
  // comes through, and its local_id ends up in the last field.
  EXPECT_THAT(Answered(jabber.OnSyncCreatedLevelSuccess, "createlevelssync",
                       "<puzzles><puzzle><local_id>a</local_id></puzzle><puzzle><local_id>b</"
                       "local_id><puzzle_id/></puzzle><puzzle><local_id>c</local_id><puzzle_id>9</"
                       "puzzle_id><question>G</question><solution>S</solution><world>2</world></"
                       "puzzle></puzzles>"),
              ElementsAre(Pointee(FieldsAre(_, "9", _, _, _, "G", "S", 2, _, _, "c"))));

  jabber.GetCurrentLevelSet();
  // Only the last of the five entries has a grid, a solution and a readable world and level. The
  // other four lack a solution, and some also lack a grid or a usable number.
  EXPECT_THAT(Answered(jabber.OnGetCurrentLevelSetSuccess, "getcurrentlevelset",
                       "<puzzles><world>0</world><level>0</level></puzzles><puzzles><grid>G</"
                       "grid><world>x</world><level>0</level></puzzles><puzzles><grid>G</"
                       "grid><world>0</world><level/></puzzles><puzzles><grid>G</grid><world>1</"
                       "world><level>3</level></puzzles><puzzles><grid>G</grid><solution>S</"
                       "solution><world>2</world><level>49</level></puzzles>"),
              ElementsAre(FieldsAre("G", "S", 2, 49)));
}

}  // namespace
}  // namespace session
