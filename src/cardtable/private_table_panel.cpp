/*
 * Rebuilds the list of table levels whenever the panel is enabled, one row from the template for
 * each level the hub holds, with a dash for a stake that has no text.
 */
#include "cardtable/private_table_panel.h"

#include "base/text.h"
#include "cardtable/table_model.h"
#include "cardtable/table_stakes.h"
#include "engine/ui/label.h"

namespace cardtable {

void PrivateTablePanel::OnEnable() {
  if (!levelList) return;
  levelList->DestroyChildren();
  const auto& levels = TableHub().getLevels();
  if (!levels) return;
  for (const records::VonskGameLevelStruct& level : *levels) {
    engine::Node& row = levelList->Instantiate(levelRow);
    const TableStakes stakes = StakesOf(level);
    for (const auto& [part, text] : {std::pair{"Boot", &stakes.boot},
                                     {"Blinds", &stakes.blinds},
                                     {"MaxBet", &stakes.max_chaal},
                                     {"PotLimit", &stakes.pot_limit}}) {
      row.Child(part).Get<ui::Label>().SetText(text->empty() ? "-" : *text);
    }
    // Only an explicit "false", in any letter case, shows the lock; a level without the field
    // counts as open.
    row.Child("Locked").SetActive(base::EqualsIgnoreCase(level.usercanjoin.value_or(""), "false"));
  }
}

}  // namespace cardtable
