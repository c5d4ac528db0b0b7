// The card-table scene in the real game, with a table that the test describes as the server would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardtable/dialog_manager.h"
#include "cardtable/notification_manager.h"
#include "cardtable/table_model.h"
#include "cardtable/view_controller.h"
#include "engine/scene/find.h"
#include "support/game/card_table.h"
#include "support/game/game_driver.h"

namespace cardtable {

inline constexpr const char* kTableId = support::kCardTableId;
using support::Sitter;

class TableTest : public testing::Test {
 protected:
  TableTest();
  explicit TableTest(support::GameSetup setup);

  // The table scene, with no table yet.
  void OpenScene();
  // A snapshot of a table of `seats` with me at `mine` (0: watching) and the others given.
  void OpenTable(int seats, int mine, const std::vector<Sitter>& others = {},
                 std::int64_t timeout = 0);
  void Join(const Sitter& sitter);
  // Plays the model's step, as the table hub raises it.
  void Raise(VonskGameAnimationEvent kind, std::any payload = {});

  VonskGameViewController& Controller() const;
  DialogManager& Dialogs() const;
  NotificationManager& Notices() const;
  engine::Node& Named(std::string_view name) const;
  // The top notices on screen.
  std::string TopNotice() const;
  std::string PotText() const;
  static std::string MyJid();

  support::GameDriver game;
};

}  // namespace cardtable
