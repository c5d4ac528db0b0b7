// The card between a tap on a level and its board.
#include "shell/menu/level_preview.h"

#include "art/ui/widgets.h"
#include "scenes/shell/shared_panels.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/widgets/level_thumbnail.h"
#include "social/lives/popup_slider_thumbnail_manager.h"

namespace scenes {

// Fills the FriendsLevelPanel layer, which must already be stored in the canvas manager. The title
// "Level" and the empty subtitle are starting values, and LevelPreview holds both labels so that
// it can change them.
void BuildLevelPreview(shell::CommonCanvasManager& canvas) {
  using shell::CommonCanvasManager;
  engine::Node& panel = *canvas.FriendsLevelPanel;
  auto& preview = panel.Add<shell::LevelPreview>();
  auto& card = art::Dialog(panel, "Level");
  card.CloseButton().OnClick(canvas, &CommonCanvasManager::OnCloseButton, true);
  preview.title = card.title;
  preview.subtitle = art::Heading(card);

  engine::Node& picture = art::Thumbnail(art::Row(card), 448, 320).Named("LevelThumbnail");
  // The two components sit on different nodes: the manager on the panel, and the thumbnail it
  // points to on the picture inside the card.
  panel.Add<social::PopupSliderThumbnailManager>().levelThumbNail =
      picture.Add<shell::LevelThumbnail>();

  auto& buttons = art::Row(card, art::kWideGap);
  // Favourite and Share are kept in the canvas manager, so it can change them later. Play only
  // needs its handler.
  canvas.FavouriteButton =
      art::IconButton(buttons, "Favourite", art::Icon::kHeart, art::Tone::kPink)
          .OnClick(canvas, &CommonCanvasManager::OnFavouriteButtonClicked)
          .node();
  art::TextButton(buttons, "Play", art::Tone::kPrimary, art::Icon::kPlay, art::ButtonSize::kLarge)
      .MinWidth(260)
      .OnClick(canvas, &CommonCanvasManager::OnPlayButton);
  canvas.ShareButton = art::IconButton(buttons, "Share", art::Icon::kShare)
                           .OnClick(canvas, &CommonCanvasManager::NativeSharing)
                           .node();
}

}  // namespace scenes
