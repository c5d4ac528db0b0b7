/*
 * Builds the row of power buttons along the bottom of the play canvas, giving each a count badge,
 * a click handler, a drag handler and an inactive preview picture. The new components go on the
 * camera, and the loop fills their collections as it makes each button. ButtonGamePlay and
 * PowerManager are fetched with Get, so the camera must carry both before this runs.
 */
#include "art/board/marks.h"
#include "art/ui/widgets.h"
#include "puzzle/powers/drag_preview.h"
#include "puzzle/powers/drag_test.h"
#include "puzzle/powers/power_locker.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/screen/button_game_play.h"
#include "scenes/play/controls.h"
#include "scenes/play/panels.h"

namespace scenes::play {

void BuildPowerBar(engine::Node& canvas, engine::Node& camera) {
  auto& screen = camera.Get<puzzle::ButtonGamePlay>();
  auto& powers = camera.Get<puzzle::PowerManager>();
  auto& locker = camera.Add<puzzle::PowerLocker>();
  auto& preview = camera.Add<puzzle::DragPreview>();
  auto& drag = camera.Add<puzzle::DragTest>();
  // The previews hang from the camera's parent, so the camera must already be attached to one.
  engine::Node& previews = camera.Parent()->AddChild("DragPreviews");
  auto& bar = art::Glass(canvas).Named("PowerBar").Flowing(ui::Flow::kRow);
  bar.Anchor(ui::kBottom).Margin(10).Padding({art::kGap, 10}).Gap(14);

  for (const puzzle::Powers power : puzzle::kAllPowers) {
    const auto mark = MarkOf(KindOf(power));
    // A power without a mark gets no button, label or preview. The buttons and labels are keyed by
    // power, but PowerObjects is a plain list, so after a skipped power its positions no longer
    // match those in kAllPowers.
    if (!mark) continue;
    const std::string name(base::NameOf(power));
    auto& button = art::TileButton(bar, name, ui::Sprite(art::IconOf(*mark))).Size(kToolTileSize);
    locker.buttons[power] = button.OnClick(screen, &puzzle::ButtonGamePlay::ButtonPressed, power);
    button.node().Add<puzzle::DragEventHandler>(drag, power);
    powers.countLabels[power] = art::Badge(button, "", art::Tone::kBrand).Named("CountBG");

    engine::Node& in_hand = previews.AddInactiveChild(name);
    art::BuildDragPreview(in_hand, *mark);
    preview.PowerObjects.emplace_back(in_hand);
  }
}

}  // namespace scenes::play
