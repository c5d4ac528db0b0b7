// A level in a list: its place and picture, its facts, its maker, and what can be done with it.
#include "community/level_row.h"

#include "art/ui/widgets.h"
#include "scenes/community/level_lists.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/level_thumbnail.h"
#include "shell/widgets/web_picture.h"
#include "state/app_data.h"

namespace scenes {
namespace {

using art::Icon;
using art::Picture;
using art::Tone;
using community::LevelRow;
using engine::Node;

// A faint puzzle piece, for as long as a level has no picture.
ui::Sprite NoPicture() {
  // The symbol is captured by value, because the sprite keeps this painter long after the function
  // has returned.
  const auto paint = [icon = art::Symbol(Icon::kPuzzle)](render::DrawList& list,
                                                         const ui::Area& area, ui::Color tint) {
    // A fixed size about the middle of the area, so the piece does not stretch with the thumbnail.
    // In an area from (0, 0) to (157, 112) the middle is (78.5, 56). Multiplying by the tint lets
    // the piece follow any colour or fade put on the image.
    constexpr ui::Vec2 kSize(52);
    icon.painter(list, ui::Area::Around((area.min + area.max) / 2.f, kSize),
                 tint * art::palette::kViolet.WithAlpha(0.3f));
  };
  return {"NoPicture", paint};
}

// A tap on the picture does the same as the Play button, through the same handler.
void AddPicture(Node& card, LevelRow& row) {
  auto& picture = art::Thumbnail(card, 157, 112).Named("LevelThumbNail");
  art::Tappable(picture).OnClick(row, &LevelRow::PlayButtonClicked);
  row.LevelThumbNail = picture.node().Add<shell::LevelThumbnail>();
  row.LevelThumbNail->placeholder = NoPicture();
}

// "Level" and "World" are fixed captions. The labels beside them start without text and are handed
// to the row, which can then be filled again and again as the list recycles it.
void AddFacts(Node& card, LevelRow& row) {
  auto& texts = art::RowTexts(card).Gap(art::kTightGap);
  auto& title = art::Row(texts, art::kTightGap);
  art::Heading(title, "Level");
  row.LevelName = art::Heading(title).Named("LevelName");

  auto& details = art::Row(texts, art::kGap);
  auto& world = art::Row(details, art::kTightGap);
  art::Amount(world, Picture::kGlobe, "World", art::kCaptionSize);
  row.WorldName = art::RowDetail(world).Named("WorldName").Colored(art::palette::kInk);
  row.Rating = art::Amount(details, Picture::kStar, {}, art::kCaptionSize).Named("Rating");
}

// Without `with_profile` the avatar is never made tappable. With it, the avatar can be tapped, but
// no handler is bound here.
void AddCreator(Node& card, LevelRow& row, bool with_profile) {
  auto& creator = art::Column(card, 2).Width(170).AlignItems(ui::Align::kCenter);
  auto& avatar = art::Avatar(creator, 66).Named("UserDP");
  if (with_profile) art::Tappable(avatar);
  // Both picture components sit on the avatar's one node, so they draw to the same image and a row
  // should use one of them at a time.
  row.UserDP = avatar.node().Add<shell::FriendPicture>();
  row.StrangerDP = avatar.node().Add<shell::WebPicture>();
  // Taken while the avatar still has the sprite it was built with. Read after a picture has
  // loaded, it would give the last maker's face as the placeholder.
  row.StrangerDP->placeholder = avatar.sprite;
  row.StrangerDP->folder = state::AppData::AVATAR_DIRECTORY();
  row.CreatorName = art::Caption(creator).Named("CreatorName").MaxHeight(46);
}

void AddButtons(Node& card, LevelRow& row) {
  // The two hearts that the favourite button can show: the outline offers to add the level, the
  // full one to remove it. The button is built with the full one, so the row has to set the right
  // heart when it is filled.
  row.AddToFavourite = art::Symbol(Icon::kHeartOutline);
  row.RemoveFromFavourite = art::Symbol(Picture::kHeart);

  auto& buttons = art::Row(card, 12);
  // Kept in the row because its picture changes. The other buttons look the same for every level,
  // so no reference to them is stored.
  row.FavouriteButton = art::IconButton(buttons, "ButtonFavourite", Picture::kHeart, Tone::kPlain)
                            .OnClick(row, &LevelRow::FavouriteButtonClicked);
  art::IconButton(buttons, "ButtonShare", Icon::kShare, Tone::kPlain)
      .OnClick(row, &LevelRow::ShareButtonClicked);
  art::IconButton(buttons, "ButtonChallenge", Picture::kChallenge, Tone::kPlain)
      .OnClick(row, &LevelRow::ChallengeButtonClicked);
  art::PrimaryButton(buttons, "Play", Icon::kPlay)
      .Named("ButtonPlay")
      .Width(160)
      .OnClick(row, &LevelRow::PlayButtonClicked);
}

}  // namespace

// The component is already on its node when this runs, and the parts are bound to it directly. The
// order of the calls is the order of the parts along the row.
void BuildLevelRow(LevelRow& row, bool with_profile) {
  auto& card = art::AsListRow(row.node());
  row.Index = art::Heading(card).Named("Index").Colored(art::palette::kViolet).Width(52);
  AddPicture(card, row);
  AddFacts(card, row);
  AddCreator(card, row, with_profile);
  AddButtons(card, row);
}

}  // namespace scenes
