/*
 * Drives the art kit's widgets as a player would, with taps, pulls, typed text and key presses on
 * a canvas, and checks what is then shown. A test builds its widgets, lets frames pass with Frame
 * or RunFor so that layout and motion settle, and then reads labels, areas and opacities. The text
 * field gets the closest look: how it counts, steps over and draws characters. The others cover
 * dialogs, recycled lists, tabs, progress bars, strips and the files of the pictures.
 */
#include "art/ui/widgets.h"

#include <gmock/gmock.h>

#include "../engine/ui_fixture.h"
#include "engine/motion/tween.h"
#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/render/light.h"

namespace {

using engine::Node;
using Widgets = UiFixture;

struct FriendRow : ui::ListCell {
  // Writes through name, so the builder has to set that handle before the list gives the row an
  // index. The same row may show another friend later.
  void ScrollCellIndex(int index) override { name->SetText("Friend " + std::to_string(index)); }

  engine::Handle<ui::Label> name;
};

void BuildFriendRow(Node& row) {
  art::AsListRow(row);
  art::Avatar(row);
  row.Add<FriendRow>().name = art::RowTitle(art::RowTexts(row));
  art::Checkbox(row, "Pick");
}

TEST_F(Widgets, ADialogWithAFieldAndALongListWorksOverAMovingScene) {
  engine::SceneRoot().AddChild().Add<engine::Camera>();
  engine::SceneRoot().AddChild().Add<render::Light>();
  Node& model = engine::SceneRoot().AddChild();
  model.Add<render::MeshRenderer>(render::QuadMesh());
  // Takes 1 s, which the two half-second runs below provide; the last check shows that it went on
  // under the dialog.
  motion::MoveTo(model, {0, 0, 5}, 1s);

  auto& card = art::Dialog(canvas, "Friends");
  auto& search = art::TextField(card, "Search");
  auto& list = art::RecyclingList(card, {"Friend", BuildFriendRow});
  auto& ok = art::PrimaryButton(art::Row(card), "OK");
  ok.OnClick([&] { card.root->SetActive(false); });
  list.SetTotalCount(1000);
  RunFor(0.5s);

  Tap(search);
  Type("Zoë");
  EXPECT_EQ(search.Text(), "Zoë");

  const auto& pick = list.RowAt(1)->Child("Pick").Get<ui::Toggle>();
  // A pull that begins on the checkbox scrolls the list, so the lift must not tick it. It also
  // takes the focus from the search field. The plain tap afterwards does tick it.
  Pull(CenterOf(pick), {0, 40});
  RunFor(0.5s);
  Lift();
  EXPECT_FALSE(search.Focused());
  EXPECT_FALSE(pick.IsOn());
  Tap(pick);
  EXPECT_TRUE(pick.IsOn());

  // Position 0 is the end of the list, where the last of the 1000 rows is Friend 999. Fewer than 7
  // rows may exist even so, because they are reused.
  list.SetVerticalNormalizedPosition(0);
  Frame();
  EXPECT_LT(list.Content().node().ChildCount(), 7);
  EXPECT_THAT(ui::VisibleLabels(), Contains(testing::Property(&ui::Label::Text, "Friend 999")));
  for (const ui::Label* label : ui::VisibleLabels()) EXPECT_FALSE(label->Fit().cut);

  Tap(ok);
  EXPECT_TRUE(ui::VisibleLabels().empty());
  EXPECT_EQ(model.Position().z, 5);
}

TEST_F(Widgets, AFieldEditsByCharactersAndKeepsTheCaretInView) {
  auto& field = art::TextField(canvas).Width(200);
  field.character_limit = 30;
  std::string submitted;
  field.Submitted.Subscribe([&](const std::string& text) { submitted = text; }).Detach();
  // Nothing has the focus yet, so these letters must not turn up in the text checked below.
  Type("unheard");
  Tap(field);
  // The line end is dropped, leaving the caret after b. Left goes before b, Backspace takes the
  // whole ñ, and Home and Delete take the a, so b remains.
  Type("añb\n");
  Press(Input::Key::kLeft);
  Press(Input::Key::kBackspace);
  Press(Input::Key::kHome);
  Press(Input::Key::kDelete);
  EXPECT_EQ(field.Text(), "b");

  Press(Input::Key::kEnd);
  // b and 28 w make 29 characters, so é is the 30th and xyz is refused. In UTF-8 bytes the text is
  // 31 long: the limit does not count bytes.
  Type(std::string(28, 'w') + "éxyz");
  EXPECT_THAT(field.label->Text(), testing::EndsWith("wé"));
  // The long text is kept at its full size and its end shown, rather than shrunk to fit.
  EXPECT_EQ(field.label->Fit().size, field.label->style.size);

  Press(Input::Key::kEnter);
  EXPECT_EQ(submitted, "b" + std::string(28, 'w') + "é");
  EXPECT_FALSE(field.Focused());
}

// Control characters, of either range, draw nothing, so a field takes none of them in.
TEST_F(Widgets, AFieldTakesInNoControlCharacters) {
  auto& field = art::TextField(canvas).Width(300);
  Tap(field);
  // 0x01, the tab and 0x7F are single bytes, while U+0085 and U+009F take two bytes each in UTF-8,
  // so a test of single bytes would not find them.
  Type("A\x01n\u0085n\u009F\x7F\ta");
  EXPECT_EQ(field.Text(), "Anna");
}

TEST_F(Widgets, AFieldStepsAndErasesByWhatAReaderSeesAsOneCharacter) {
  auto& field = art::TextField(canvas).Width(300);
  const std::string accented = "e\xCC\x81";                     // e and its accent, two code points
  const std::string flag = "\xF0\x9F\x87\xB8\xF0\x9F\x87\xAA";  // two regional indicators
  Tap(field);
  Type("a" + accented + flag + "b");
  // The first press takes b and the second the whole flag of eight bytes; the third, below, takes
  // e together with its accent.
  Press(Input::Key::kBackspace);
  Press(Input::Key::kBackspace);
  EXPECT_EQ(field.Text(), "a" + accented);
  Press(Input::Key::kBackspace);
  EXPECT_EQ(field.Text(), "a");

  Type(accented + flag + "z");
  // Two steps lead over z and the flag, so the bar lands before the flag. Two more go over the bar
  // and the accented e, which Delete then removes. Right passes the bar again, and the last Delete
  // takes the flag.
  Press(Input::Key::kLeft);
  Press(Input::Key::kLeft);
  Type("|");
  EXPECT_EQ(field.Text(), "a" + accented + "|" + flag + "z");
  Press(Input::Key::kLeft);
  Press(Input::Key::kLeft);
  Press(Input::Key::kDelete);
  EXPECT_EQ(field.Text(), "a|" + flag + "z");
  Press(Input::Key::kRight);
  Press(Input::Key::kDelete);
  EXPECT_EQ(field.Text(), "a|z");
}

// The caret stands where the label draws the letters around it, and a tap finds it there: in a
// Hebrew name the first letter is at the right.
TEST_F(Widgets, AFieldsCaretStandsWhereARightToLeftNameIsDrawn) {
  auto& field = art::TextField(canvas).Width(300);
  const auto caret_x = [&] { return field.caret->LocalPosition().x; };
  // Measures in the label's own font and size, so that widths compare directly with the caret's x.
  const auto width_of = [&](std::string_view text) {
    return render::TextWidth(field.label->style.font, field.label->style.size, text);
  };
  Tap(field);
  Type("שרה");
  // The end of a Hebrew word is its left edge, so after typing the caret is at 0, and Home sends
  // it to the full width.
  EXPECT_NEAR(caret_x(), 0, 0.01f);
  Press(Input::Key::kHome);
  EXPECT_NEAR(caret_x(), width_of("שרה"), 0.01f);
  Press(Input::Key::kRight);
  const float after_first = caret_x();
  Press(Input::Key::kRight);
  // Right moves on through the text, which here means leftwards on the screen. After two of the
  // three letters the caret has not yet reached 0.
  EXPECT_GT(after_first, caret_x() + 1);
  EXPECT_GT(caret_x(), 1);

  Press(Input::Key::kHome);
  const ui::Area line = ui::ScreenArea(field.label->node());
  // Just inside the left edge, which is where the text ends, so the mark comes after the last
  // letter.
  Tap({line.min.x + 2, line.Center().y});
  Type("!");
  EXPECT_EQ(field.Text(), "שרה!");

  field.SetText("Ann שרה");
  Press(Input::Key::kEnd);
  // In mixed text the Hebrew part still ends at its left, so the caret for the end of the text
  // stands right after "Ann ".
  EXPECT_NEAR(caret_x(), width_of("Ann "), 0.5f);
  Press(Input::Key::kHome);
  EXPECT_NEAR(caret_x(), 0, 0.01f);
}

TEST_F(Widgets, AFieldsLimitKeepsOnlyWholeCharacters) {
  auto& field = art::TextField(canvas).Width(300);
  // Counted in code points: abc with an accented e would be 5, so both e and accent go, while ab
  // with it is exactly 4 and only the x is dropped.
  field.character_limit = 4;
  const std::string accented = "e\xCC\x81";                     // e and its accent, two code points
  const std::string flag = "\xF0\x9F\x87\xB8\xF0\x9F\x87\xAA";  // two regional indicators
  for (const auto& [given, kept] :
       std::vector<std::pair<std::string, std::string>>{{"abc" + accented, "abc"},
                                                        {"ab" + accented + "x", "ab" + accented},
                                                        {"abc" + flag, "abc"},
                                                        {"a" + flag + "b", "a" + flag + "b"}}) {
    field.SetText(given);
    EXPECT_EQ(field.Text(), kept) << given;
  }

  field.SetText("ab");
  Tap(field);
  Press(Input::Key::kEnd);
  // c still fits as the third, but the flag needs two places and one is left, so it is refused
  // whole instead of being halved. The accented e meets the same end until Backspace frees a
  // place.
  Type("c" + flag);
  EXPECT_EQ(field.Text(), "abc");
  Type(accented);
  EXPECT_EQ(field.Text(), "abc");
  Press(Input::Key::kBackspace);
  Type(accented + "z");
  EXPECT_EQ(field.Text(), "ab" + accented);
}

TEST_F(Widgets, NoTextPushesADialogsButtonsOffTheScreen) {
  // With the game's time stopped, the dialog must still come to full opacity, as the last check
  // requires.
  engine::SetTimeScale(0);
  std::string flood;
  // 500 times 11 letters and spaces, far more than a screen holds, used as title, body and button
  // text at once.
  for (int i = 0; i < 500; ++i) flood += "many words ";
  auto& card = art::Dialog(canvas, flood);
  art::Body(card, flood);
  auto& buttons = art::Row(card);
  auto& yes = art::PrimaryButton(buttons, flood);
  auto& no = art::DangerButton(buttons, "No");
  RunFor(0.5s);

  for (const ui::Button* button : {&yes, &no, &card.CloseButton()}) {
    // The button is what a tap at its centre would reach, so nothing covers it; the next line
    // shows that no part of it is clipped.
    EXPECT_EQ(ui::NodeAt(CenterOf(*button)), &button->node());
    EXPECT_EQ(ui::VisibleArea(*button), ui::ScreenArea(*button));
  }
  EXPECT_FALSE(no.label->Fit().cut);
  EXPECT_EQ(card.node().WorldOpacity(), 1);
}

TEST_F(Widgets, MatchedTileCaptionsShareOneSizeThatFitsTheLongest) {
  auto& row = art::Row(canvas, 4);
  std::vector<ui::Button*> tiles;
  for (const char* caption : {"Dry", "Crumbly", "Jumper", "Mine"}) {
    tiles.push_back(&art::TileButton(row, caption, art::Picture::kStar, caption).Size(80, 84));
  }
  // Comes after the tiles are made, since it works on the captions that the row already holds.
  art::MatchTileCaptions(row);
  Frame();

  const float size = tiles.front()->label->style.size;
  for (const ui::Button* tile : tiles) {
    // A label that is too long shrinks in its Fit while its style keeps the size asked for, so
    // equality shows that the shared size was small enough for each caption.
    EXPECT_EQ(tile->label->Fit().size, size) << tile->Text() << " shrank by itself";
    EXPECT_FALSE(tile->label->Fit().cut) << tile->Text();
  }
}

TEST_F(Widgets, ATabBarKeepsItsPlaceWhicheverTabIsChosen) {
  auto& bar = art::TabBar(art::Row(canvas).Anchor(ui::kTopRight));
  std::vector<ui::Button*> tabs;
  for (const char* name : {"Received", "Sent", "Won"}) tabs.push_back(&art::Tab(bar, name));
  std::vector<ui::Area> places;
  for (ui::Button* tab : tabs) {
    art::SelectTab(*tab);
    Frame();
    places.push_back(ui::ScreenArea(bar));
  }
  // The bar hangs at the right, so a tab that grew when chosen would push the left edge; both
  // edges are compared with those for the first tab.
  for (const ui::Area& place : places) {
    EXPECT_NEAR(place.min.x, places.front().min.x, 0.5f);
    EXPECT_NEAR(place.max.x, places.front().max.x, 0.5f);
  }
}

TEST_F(Widgets, ABarsCountKeepsClearOfTheEndOfItsFill) {
  struct Bar {
    ui::Vec2 size;
    std::string count;
    float text_size;
  };
  // A goal's, and the life timer's, which is short for its text.
  for (const Bar& shape :
       {Bar{{240, 38}, "30/150", art::kCaptionSize + 2}, Bar{{140, 40}, "19:58", art::kBodySize}}) {
    auto& bar = art::ProgressBar(canvas).Size(shape.size.x, shape.size.y);
    auto& count = art::ProgressCount(bar, shape.text_size);
    count.SetText(shape.count);
    for (const float amount : {0.01f, 0.2f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.8f, 0.99f}) {
      bar.fill_amount = amount;
      Frame();
      const ui::Area inside = bar.rect().InnerArea();
      // The fill is never narrower than it is high, so at 0.01 its end lies one full height in
      // from the left, not at a hundredth of the width.
      const float end = inside.min.x + std::max(amount * inside.Size().x, inside.Size().y);
      // Where the letters and their outline are drawn, about the same centre as the bar.
      const ui::Label::Fitted& fit = count.Fit();
      const ui::Area room = count.rect().InnerArea();
      const float rim = count.style.outline;
      // The outline adds its rim on both sides of the letters. What room is left over is shared
      // out by the alignment: at 0.5, half of it goes on the left.
      const float left = room.min.x + (room.Size().x - 2 * rim - fit.widths[0]) * count.alignment.x;
      const float right = left + fit.widths[0] + 2 * rim;
      // The end of the fill may lie to the left or the right of the count but not within it, so
      // the count has to move as the bar fills.
      EXPECT_TRUE(right < end || left > end)
          << shape.count << " at " << amount << ": " << left << " to " << right;
      EXPECT_GE(left, inside.min.x) << shape.count << " at " << amount;
      EXPECT_LE(right, inside.max.x) << shape.count << " at " << amount;
      EXPECT_FALSE(fit.cut) << shape.count << " at " << amount;
    }
    bar.SetVisible(false);
  }
}

TEST_F(Widgets, AStripComesToRestOnWholeItemsOnly) {
  auto& card = art::Card(canvas).Width(900);
  auto& strip = art::ScrollStrip(card);
  for (int i = 0; i < 12; ++i) art::Heading(strip.Content(), std::to_string(i)).Size(120, 80);
  Node& earlier = strip.node().Parent()->Child("Earlier");
  Node& later = strip.node().Parent()->Child("Later");
  // Gives the strip 1 s to settle. Items out of sight are skipped, one that shows in part fails,
  // and at least two must be whole, so that an empty strip does not pass.
  const auto only_whole_items_show = [&] {
    RunFor(1s);
    int whole = 0;
    for (const auto& item : strip.Content().node().Children()) {
      const ui::Area seen = ui::VisibleArea(*item);
      if (seen.Empty()) continue;
      if (seen != ui::ScreenArea(*item)) return false;
      ++whole;
    }
    return whole > 1;
  };

  EXPECT_TRUE(only_whole_items_show());
  EXPECT_EQ(earlier.opacity, 0);
  Tap(later);
  EXPECT_TRUE(only_whole_items_show());
  EXPECT_EQ(earlier.opacity, 1);
  // 70 is less than the 120 of an item, so the strip is let go between two items and has to settle
  // by itself.
  Pull(CenterOf(strip), {-70, 0});
  Lift();
  EXPECT_TRUE(only_whole_items_show());
  // Enough steps to reach the end, where the arrow for later items fades out and the last item is
  // in view.
  for (int i = 0; i < 4; ++i) Tap(later);
  EXPECT_TRUE(only_whole_items_show());
  EXPECT_EQ(later.opacity, 0);
  EXPECT_FALSE(ui::VisibleArea(*strip.Content().node().Children().back()).Empty());

  // A few stand together in the middle, with no arrow to offer.
  const auto items = strip.Content().node().ChildHandles();
  // Leaves three items of 120, 360 without their gaps, well within the card's 900, so there is
  // nothing to scroll to.
  for (int i = 3; i < 12; ++i) items[i]->Destroy();
  EXPECT_TRUE(only_whole_items_show());
  EXPECT_EQ(earlier.opacity + later.opacity, 0);
  const ui::Area first = ui::ScreenArea(*items[0]);
  const ui::Area last = ui::ScreenArea(*items[2]);
  EXPECT_NEAR((first.min.x + last.max.x) / 2, ui::ScreenArea(strip).Center().x, 1);
}

TEST_F(Widgets, EveryPictureHasItsFile) {
  // Relies on kVideo being the last picture: one added after it would go unchecked until this
  // bound is moved.
  for (int i = 0; i <= static_cast<int>(art::Picture::kVideo); ++i) {
    const art::Symbol symbol = static_cast<art::Picture>(i);
    EXPECT_TRUE(symbol.texture->IsScalable()) << symbol.name;
  }
}

}  // namespace
